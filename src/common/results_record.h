#pragma once
// The results record: every value the engine computes and the documents print, plus the
// case information and the document pipeline's values. Members start empty.

#include <cstdint>
#include <string>

#include "common/variant.h"

namespace common {

struct ResultsRecord {
  using V = Variant;
  // Federal income tax
  V pe1, pe2, fpe1, fpe2, oldblind1, oldblind2, fs1, fs2, fyr1, fyr2, agi1, agi2, ntif1, ntif2,
      bftl1, bftl2, ctc1, ctc2, ctco1, ctco2, ftl1, ftl2, eic1, eic2, ncatc, catc;
  std::string sd1, sd2;  // "Si", "He" or "Ma"
  // Iowa income tax
  V syr1, syr2, sspo1, sspo2, stset1, stset2, iowasd1, iowasd2, ntis1, ntis2, stl1, stl2, iacred1,
      iacred2, tntis1, tntis2, liste1, liste2, steic1, steic2, estl1, estl2, ncsts, csts, ncstsp,
      cstsp;
  // Child care credits
  V cce1, cce2, fcc1, fcc2, scc1, scc2, sfcctc1, sfcctc2, temp1f, temp2f, temp1s, temp2s, temp1c,
      temp2c, ncce1, ncce2;
  // FICA and self-employment tax
  V set1, set2, ficayr1, ficayr2, ssmtd1, ssmtd2, ficatax1, ficatax2;
  // Income, deductions and net income
  V ti1, ti2, grossincomeyr1, grossincomeyr2, grossincomemo1, grossincomemo2, add1, add2, toad1,
      toad2, amspo1, amspo2, pocsss1, pocsss2, pnai1, pnai2, pnmi1, pnmi2, nai1, nai2, nmi1, nmi2,
      cmms1, cmms2, anmi1, anmi2;
  // Guideline amount
  V percinc1, percinc2, ps1, ps2, cnmi, lec, cs, maxcs, bsobhi, totalobligation, msa, psobobhi,
      evperc, evc, emsa;
  // Shared physical care
  V csshared1, csshared2, epbpcabhi1, epbpcabhi2, epsojps1, epsojps2, epjpcsobhi1, epjpcsobhi2,
      epsohic1, epsohic2, aofpsohi1, aofpsohi2, sharedgaocs1, sharedgaocs2, naocsfjpsao1,
      naocsfjpsao2, f1t13, f1t21, naocsfjpsao, gaocsp, gaocsr;
  // Split custody
  V sp1, sp2, sp3, sp4, sp5, sp6;
  // Tables of changing numbers of children and analyses
  V originalnoc, endkids, gaocs, ncpsharetotalobligation, ncpcosthealthins, svf1t18, svf1t26,
      svf1c15, svf1c17, svf1t13, svf1t21, svf1c4, svf1c5, svf7c1, svf7c2, svf1c1, svf1c2, old1,
      old2, cashmedaskidschange, tfhh;
  // Document pipeline
  V fhh, everyotheryear, previewmsg, totalassets, totalex;
  // Party roles
  V petitioner, represent;
  // Case information: parents
  V pname, rname, pstreet, rstreet, pcity, rcity, pstate, rstate, pzip, rzip, pstreetm, rstreetm,
      pcitym, rcitym, pstatem, rstatem, pzipm, rzipm, phomephone, rhomephone, pworkphone,
      rworkphone, pssn, rssn, pcountyrez, rcountyrez, pdob, rdob, pmdate, rmdate, pdln, rdln;
  // Case information: employers
  V pemp1name, remp1name, pemp1street, remp1street, pemp1city, remp1city, pemp1state, remp1state,
      pemp1zip, remp1zip, pemp1phone, remp1phone, pemp1gyi, remp1gyi, pemp2name, remp2name,
      pemp2street, remp2street, pemp2city, remp2city, pemp2state, remp2state, pemp2zip, remp2zip,
      pemp2phone, remp2phone, pemp2gyi, remp2gyi;
  // Case information: lawyer and firm
  V lawyername, lawyerpin, firmname, firmstreet, firmcity, firmstate, firmzip, firmphone, firmfax;
  // Case information: court and case
  V county, exhibit, docket, notes;
  // Case information: worksheet items
  V incimpp, incimpr, estincp, estincr, deviations, requestedsupportamt, form2date, form2dependents,
      pincsource1check, pincsource2check, pincsource3check, rincsource1check, rincsource2check,
      rincsource3check;
  // Case information: cover page and carried values
  V copyto1, copyto2, tcsamt, pcsamt, days2answer, courtcity, courtzip, adaphonenumber;
  // Never assigned; always read empty
  V ncieic, cieic, iacredit1, iacredit2, ase1, ase2, gp, mincs, sharedcustody;
  std::int16_t v = 0;  // kind of the document last generated
};

}  // namespace common
