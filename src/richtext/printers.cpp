/*
 * Finds a system printer by name, or the default one, and gives the caller ownership of it as a
 * borderless Letter device, or null and a message.
 */
#include "richtext/printers.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace richtext {

std::unique_ptr<QPagedPaintDevice> openPrinter(const std::string& printerName, std::string& error) {
  const QPrinterInfo info = printerName.empty()
                                ? QPrinterInfo::defaultPrinter()
                                : QPrinterInfo::printerInfo(QString::fromStdString(printerName));
  if (info.isNull()) {
    error = printerName.empty() ? std::string("there is no default printer")
                                : "there is no printer named " + printerName;
    return nullptr;
  }
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  // Puts the origin at the paper's corner instead of the printable area's.
  printer->setFullPage(true);
  printer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return printer;
}

}  // namespace richtext
