// Shared physical care: each parent's share of the basic obligation is raised by half, then
// halved, and increased by the share of the children's health insurance beyond what that
// parent pays; the two amounts are offset and the larger one pays the difference.
//
// Data flow: nmi1/nmi2 and the guideline schedule -> csshared1/2; percinc1/2 and the boxes
// Form1.Text13/Text21 (with the low-income rule on anmi1/anmi2) -> f1t13/f1t21 -> the chain
// epbpcabhi .. sharedgaocs -> naocsfjpsao1/2 -> calc's msa under shared care.

#include <exception>
#include <stdexcept>
#include <string>

#include "common/error.h"
#include "engine/case_guard.h"
#include "engine/case_view.h"
#include "engine/guideline.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

constexpr double kRaise = 1.5;
constexpr double kShare = 0.5;
// Number of the failing step a procedure reports beside the error number.
struct StepFailed : std::runtime_error {
  StepFailed(int number, int step)
      : std::runtime_error(std::to_string(number) + "--" + std::to_string(step)),
        number(number),
        step(step) {}
  int number;
  int step;
};

// The premiums count unless both adjusted net monthly incomes reach the threshold for the
// children as entered; with fewer than one child no threshold is reached.
bool sharedLowIncome(CaseView& v) {
  const double n = num(v.supportChildren);
  if (n < 1) return true;
  const double threshold = lowIncomeThreshold(scheduleChildren(n));
  return !(v.r.anmi1 >= threshold && v.r.anmi2 >= threshold);
}

// Monthly premiums from the boxes themselves, never from what a document left behind.
void premiums(CaseView& v) {
  common::ResultsRecord& r = v.r;
  if (sharedLowIncome(v)) {
    r.f1t13 = 0;
    r.f1t21 = 0;
  } else {
    r.f1t13 = num(v.noncustodial.healthInsurance) / 12;
    r.f1t21 = num(v.custodial.healthInsurance) / 12;
  }
}

// From csshared and the premiums to each parent's guideline amount.
void chain(common::ResultsRecord& r) {
  r.epbpcabhi1 = r.csshared1 * r.percinc1 / 100;
  r.epsojps1 = kRaise * r.epbpcabhi1;
  r.epjpcsobhi1 = kShare * r.epsojps1;
  r.epbpcabhi2 = r.csshared2 * r.percinc2 / 100;
  r.epsojps2 = kRaise * r.epbpcabhi2;
  r.epjpcsobhi2 = kShare * r.epsojps2;

  const double premiums = r.f1t13 + r.f1t21;
  r.epsohic1 = premiums * r.percinc1 / 100;
  r.epsohic2 = premiums * r.percinc2 / 100;
  double owed1 = r.epsohic1 - r.f1t13, owed2 = r.epsohic2 - r.f1t21;
  r.aofpsohi1 = owed1 < 0 ? 0 : owed1;
  r.aofpsohi2 = owed2 < 0 ? 0 : owed2;

  r.sharedgaocs1 = r.epjpcsobhi1 + r.aofpsohi1;
  r.sharedgaocs2 = r.epjpcsobhi2 + r.aofpsohi2;
}

// The parent with the larger amount pays the difference; the other holds 0.
void offset(common::ResultsRecord& r) {
  r.naocsfjpsao1 = 0;
  r.naocsfjpsao2 = 0;
  if (r.sharedgaocs1 > r.sharedgaocs2) r.naocsfjpsao1 = r.sharedgaocs1 - r.sharedgaocs2;
  if (r.sharedgaocs2 > r.sharedgaocs1) r.naocsfjpsao2 = r.sharedgaocs2 - r.sharedgaocs1;
}

void report(CaseView& v, const StepFailed& f) { v.tell(f.what()); }

// Runs a step; a failure becomes the step's number with the error's.
template <typename Step>
void numbered(int step, Step&& run) {
  try {
    run();
  } catch (const common::Error& e) {
    throw StepFailed{e.number(), step};
  } catch (const std::exception&) {
    throw StepFailed{5, step};
  }
}

}  // namespace

namespace {

// The steps of calcshared; a failing step throws StepFailed.
void sharedAmounts(CaseView& v) {
  common::ResultsRecord& r = v.r;
  int children = 1;
  numbered(2, [&] {
    r.cnmi = r.nmi1 + r.nmi2;
    children = scheduleChildren(num(v.supportChildren));
  });
  numbered(3, [&] {
    ScheduleMatch match = v.schedule.lookup(r.cnmi, children);
    r.cs = match.cs;
    r.csshared1 = match.cs;
    r.csshared2 = match.cs;
    if (match.beyond) r.maxcs = 1;
  });
  numbered(4, [&] {
    premiums(v);
    chain(r);
  });
  numbered(7, [&] {
    offset(r);
    // Nobody owing after the offset means no support, not the sole-care amount.
    if (v.sharedCare.value() == 1 && r.naocsfjpsao1 == 0 && r.naocsfjpsao2 == 0) r.msa = 0;
  });
}

}  // namespace

void calcshared(CaseView& v) {
  if (v.silentload.num() == 1) return;
  refreshSchedule(v);
  try {
    sharedAmounts(v);
  } catch (const StepFailed& f) {
    report(v, f);
  }
}

void calcsharedOrFail(CaseView& v) {
  if (v.silentload.num() == 1) return;
  sharedAmounts(v);
}

void calcsharedaskidschange(CaseView& v) {
  common::ResultsRecord& r = v.r;
  if (v.silentload.num() == 1) return;
  try {
    numbered(2, [&] {
      premiums(v);
      chain(r);
    });
    numbered(7, [&] {
      // The Petitioner column shows the other parent's amount.
      const bool custodialPetitions = r.petitioner.str() == "C";
      r.gaocsp = custodialPetitions ? r.sharedgaocs1 : r.sharedgaocs2;
      r.gaocsr = custodialPetitions ? r.sharedgaocs2 : r.sharedgaocs1;
    });
    numbered(8, [&] {
      offset(r);
      r.naocsfjpsao = r.naocsfjpsao1 + r.naocsfjpsao2;
    });
  } catch (const StepFailed& f) {
    report(v, f);
  }
}

void recalcSharedCare(CaseView& v) {
  calcshared(v);
  calcsharedaskidschange(v);
  v.recalc();
}

void sharedCareRerun(CaseView& v) {
  recalcSharedCare(v);
  {
    CaseGuard withoutSharedCare(v, {v.sharedCare});
    v.sharedCare.setValue(0);
    v.recalc();
  }
  recalcSharedCare(v);
}

}  // namespace brm
