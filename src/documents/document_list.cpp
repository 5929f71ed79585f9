#include "documents/document_list.h"

#include <algorithm>

#include "documents/worksheet1/worksheet1.h"

namespace brm {

DocumentList::DocumentList() {
  // Each generator adds its entry here as it is built.
  documents.push_back(worksheetForm1());
}

const Document* DocumentList::atMenuRow(int row) const {
  auto it = std::find_if(documents.begin(), documents.end(),
                         [row](const Document& d) { return row >= 0 && d.menuRow == row; });
  return it == documents.end() ? nullptr : &*it;
}

const Document* DocumentList::forKey(int keyCode) const {
  auto it = std::find_if(documents.begin(), documents.end(),
                         [keyCode](const Document& d) { return keyCode && d.key == keyCode; });
  return it == documents.end() ? nullptr : &*it;
}

const Document* DocumentList::titled(const std::string& title) const {
  auto it = std::find_if(documents.begin(), documents.end(),
                         [&title](const Document& d) { return d.title == title; });
  return it == documents.end() ? nullptr : &*it;
}

}  // namespace brm
