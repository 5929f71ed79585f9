#include "input/reverse.h"

#include <stdexcept>
#include <string>

#include "app/program.h"

namespace brm {

namespace {

using R = common::ResultsRecord;

#define BRM_CONTROLS(place, nc, c) \
  { PairPlace::place, #nc, #c }
#define BRM_RECORD(nc, c) \
  { PairPlace::Record, #nc, #c, &R::nc, &R::c }
#define BRM_RECORD_NUMBERS(nc, c) \
  { PairPlace::Record, #nc, #c, &R::nc, &R::c, true }

forms::Form& window(Program& p, PairPlace place) {
  switch (place) {
    case PairPlace::Form1:
      return p.Form1;
    case PairPlace::Form11:
      return p.Form11;
    case PairPlace::Form7:
      return p.Form7;
    case PairPlace::Form2:
      return p.Form2;
    case PairPlace::Record:
      break;
  }
  return p.Form5;
}

forms::Control& control(Program& p, PairPlace place, const char* name) {
  return window(p, place).named(name);
}

void exchangeControls(forms::Control& a, forms::Control& b) {
  if (a.kind() != b.kind()) throw std::logic_error("Reverse: a pair of different kinds");
  switch (a.kind()) {
    case forms::Kind::TextBox: {
      auto& x = static_cast<forms::TextBox&>(a);
      auto& y = static_cast<forms::TextBox&>(b);
      const std::string first = x.text(), second = y.text();
      x.setText(second);
      y.setText(first);
      break;
    }
    case forms::Kind::ComboBox: {
      auto& x = static_cast<forms::ComboBox&>(a);
      auto& y = static_cast<forms::ComboBox&>(b);
      const std::string first = x.text(), second = y.text();
      x.setText(second);
      y.setText(first);
      break;
    }
    case forms::Kind::CheckBox: {
      auto& x = static_cast<forms::CheckBox&>(a);
      auto& y = static_cast<forms::CheckBox&>(b);
      const int first = x.value(), second = y.value();
      x.setValue(second);
      y.setValue(first);
      break;
    }
    default:
      throw std::logic_error("Reverse: a pair of controls without a value");
  }
}

void exchange(Program& p, const ExchangedPair& pair) {
  if (pair.place != PairPlace::Record) {
    exchangeControls(control(p, pair.place, pair.noncustodial),
                     control(p, pair.place, pair.custodial));
    return;
  }
  common::Variant& a = p.Form5.*pair.noncustodialMember;
  common::Variant& b = p.Form5.*pair.custodialMember;
  common::Variant first = a, second = b;
  if (pair.asNumbers) {
    first = first.num();
    second = second.num();
  }
  a = second;
  b = first;
}

}  // namespace

const std::vector<ExchangedPair>& exchangedPairs() {
  static const std::vector<ExchangedPair> pairs = {
      // Main screen: names, incomes, other incomes with their flags.
      BRM_CONTROLS(Form1, Text1, Text2),
      BRM_CONTROLS(Form1, Text3, Text4),
      BRM_CONTROLS(Form1, Text5, Text6),
      BRM_CONTROLS(Form1, Text7, Text8),
      BRM_CONTROLS(Form1, Text9, Text10),
      BRM_CONTROLS(Form1, Text27, Text33),
      BRM_CONTROLS(Form1, Text28, Text34),
      BRM_CONTROLS(Form1, Text29, Text35),
      BRM_CONTROLS(Form1, Text30, Text36),
      BRM_CONTROLS(Form1, Check1, Check9),
      BRM_CONTROLS(Form1, Check2, Check10),
      BRM_CONTROLS(Form1, Check3, Check11),
      BRM_CONTROLS(Form1, Check4, Check12),
      BRM_CONTROLS(Form1, Check5, Check13),
      BRM_CONTROLS(Form1, Check6, Check14),
      BRM_CONTROLS(Form1, Check7, Check15),
      BRM_CONTROLS(Form1, Check8, Check16),
      // Main screen: dependents and tax information.
      BRM_CONTROLS(Form1, Combo1, Combo2),
      BRM_CONTROLS(Form1, Combo4, Combo5),
      BRM_CONTROLS(Form1, Combo3, Combo6),
      BRM_CONTROLS(Form1, Combo7, Combo8),
      BRM_CONTROLS(Form1, Combo9, Combo10),
      BRM_CONTROLS(Form1, Combo11, Combo12),
      // Main screen: other deductions.
      BRM_CONTROLS(Form1, Text11, Text19),
      BRM_CONTROLS(Form1, Text12, Text20),
      BRM_CONTROLS(Form1, Text13, Text21),
      BRM_CONTROLS(Form1, Text14, Text22),
      BRM_CONTROLS(Form1, Text15, Text23),
      BRM_CONTROLS(Form1, Text16, Text24),
      BRM_CONTROLS(Form1, Text17, Text25),
      BRM_CONTROLS(Form1, Text18, Text26),
      BRM_CONTROLS(Form1, Combo15, Combo17),
      // Overrides window.
      BRM_CONTROLS(Form11, Text31, Text40),
      BRM_CONTROLS(Form11, Text32, Text41),
      BRM_CONTROLS(Form11, Text37, Text42),
      BRM_CONTROLS(Form11, Text38, Text43),
      BRM_CONTROLS(Form11, Text39, Text44),
      BRM_CONTROLS(Form11, Text73, Text74),
      BRM_CONTROLS(Form11, Text1, Text5),
      BRM_CONTROLS(Form11, Text2, Text6),
      BRM_CONTROLS(Form11, Text3, Text7),
      BRM_CONTROLS(Form11, Text4, Text8),
      BRM_CONTROLS(Form11, Check2, Check3),
      // Additional tax credits window: each credit once, with its description.
      BRM_CONTROLS(Form7, Text1, Text5),
      BRM_CONTROLS(Form7, Text2, Text6),
      BRM_CONTROLS(Form7, Text3, Text7),
      BRM_CONTROLS(Form7, Text4, Text8),
      BRM_CONTROLS(Form7, Combo1, Combo2),
      // Affidavit: retainer fees and monthly deductions.
      BRM_CONTROLS(Form2, Text6, Text7),
      BRM_CONTROLS(Form2, Text8, Text20),
      BRM_CONTROLS(Form2, Text1, Text21),
      BRM_CONTROLS(Form2, Text9, Text22),
      BRM_CONTROLS(Form2, Text2, Text23),
      BRM_CONTROLS(Form2, Text10, Text24),
      // Case information: addresses, phones, identity.
      BRM_RECORD(pstreet, rstreet),
      BRM_RECORD(pcity, rcity),
      BRM_RECORD(pstate, rstate),
      BRM_RECORD(pzip, rzip),
      BRM_RECORD(pstreetm, rstreetm),
      BRM_RECORD(pcitym, rcitym),
      BRM_RECORD(pstatem, rstatem),
      BRM_RECORD(pzipm, rzipm),
      BRM_RECORD(phomephone, rhomephone),
      BRM_RECORD(pworkphone, rworkphone),
      BRM_RECORD(pssn, rssn),
      BRM_RECORD(pcountyrez, rcountyrez),
      BRM_RECORD(pdob, rdob),
      BRM_RECORD(pmdate, rmdate),
      BRM_RECORD(pdln, rdln),
      // Case information: employers.
      BRM_RECORD(pemp1name, remp1name),
      BRM_RECORD(pemp1street, remp1street),
      BRM_RECORD(pemp1city, remp1city),
      BRM_RECORD(pemp1state, remp1state),
      BRM_RECORD(pemp1zip, remp1zip),
      BRM_RECORD(pemp1phone, remp1phone),
      BRM_RECORD(pemp1gyi, remp1gyi),
      BRM_RECORD(pemp2name, remp2name),
      BRM_RECORD(pemp2street, remp2street),
      BRM_RECORD(pemp2city, remp2city),
      BRM_RECORD(pemp2state, remp2state),
      BRM_RECORD(pemp2zip, remp2zip),
      BRM_RECORD(pemp2phone, remp2phone),
      BRM_RECORD(pemp2gyi, remp2gyi),
      // Case information: worksheet items.
      BRM_RECORD(incimpp, incimpr),
      BRM_RECORD(estincp, estincr),
      BRM_RECORD_NUMBERS(pincsource1check, rincsource1check),
      BRM_RECORD_NUMBERS(pincsource2check, rincsource2check),
  };
  return pairs;
}

#undef BRM_CONTROLS
#undef BRM_RECORD
#undef BRM_RECORD_NUMBERS

void reverseCase(Program& p) {
  common::Variant& petitioner = p.Form5.petitioner;
  if (petitioner.str() == "NC")
    petitioner = "C";
  else if (petitioner.str() == "C")
    petitioner = "NC";
  for (const ExchangedPair& pair : exchangedPairs()) exchange(p, pair);
  p.Form5.calc();
  p.Form5.calc();
}

}  // namespace brm
