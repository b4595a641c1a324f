/*
 * Keeps a kernel's coefficients with its divisor and bias; both constructors go through set, so
 * they share its size check.
 */
#include "image/ConvKernel.h"

namespace allplugins {

namespace {
const int kLaplacian[9] = {0, 1, 0, 1, -4, 1, 0, 1, 0};
}

ConvKernel::ConvKernel() { set(kLaplacian, 3, 1, 50); }

ConvKernel::ConvKernel(const int* coefficients, int size, int divisor, int bias)
{
    set(coefficients, size, divisor, bias);
}

void ConvKernel::set(const int* coefficients, int size, int divisor, int bias)
{
    m_Coefficients.clear();
    // A null pointer or a size below 1 gives size 0, so assign receives an empty range.
    m_Size = size > 0 && coefficients ? size : 0;
    m_Coefficients.assign(coefficients, coefficients + static_cast<std::size_t>(m_Size) * m_Size);
    m_Divisor = divisor;
    m_Bias = bias;
}

void ConvKernel::release()
{
    m_Coefficients.clear();
    m_Coefficients.shrink_to_fit();
    m_Size = 0;
}

} // namespace allplugins
