#pragma once
// The federal and Iowa child and dependent care credits of 2009 (childcare1,
// childcare2, childcarecalculation): the credits, the part of each used against the tax,
// the refundable Iowa remainder and the net child care expense.

namespace brm {

// The federal rate by earned income, each band including its upper end:
// federalChildCareRate(15000) -> 0.35, federalChildCareRate(15000.01) -> 0.34.
double federalChildCareRate(double earnedIncome);
// The Iowa credit as a share of the federal one, each band including its lower end:
// iowaChildCareShare(9999.99) -> 0.75, iowaChildCareShare(10000) -> 0.65.
double iowaChildCareShare(double iowaGrossIncome);

}  // namespace brm
