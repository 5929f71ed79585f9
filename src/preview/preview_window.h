#pragma once
// Form8: the document preview window. For now it holds what the engine reads of it: the
// caption the documents set and the twenty-percent mode of its "20%" menu.
//
// Data flow: the "20%" menu -> twentypercentnc / twentypercentc -> calc runs twentycalc ->
// the tax override boxes of Form11 -> the ordinary override rule in calc.

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

struct Form8 : forms::Form {
  explicit Form8(Program& program);
  Program& p;

  // 1 while the twenty-percent mode is on for the noncustodial, the custodial parent.
  common::Variant twentypercentnc, twentypercentc;
  // Above 0 while the twenty-percent mode is on at all.
  common::Variant twentypercent;
};

}  // namespace brm
