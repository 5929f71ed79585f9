#pragma once

// The printing service's printers for the rich-text control (QtPrintSupport, kept out of the
// control so that what only lays out and writes PDF files loads none of it):
//   control.setPrinterOpener(richtext::openPrinter);

#include <QPagedPaintDevice>
#include <memory>
#include <string>

namespace richtext {

// The printer named `printerName` as the printing service names it (empty: the system's
// default), set up for whole US Letter pages at its high resolution; null with `error` set,
// e.g. "there is no printer named Office".
std::unique_ptr<QPagedPaintDevice> openPrinter(const std::string& printerName, std::string& error);

}  // namespace richtext
