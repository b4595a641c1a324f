#pragma once
// A square integer kernel with a divisor and a bias, applied as a correlation by
// ConvEffect: value = (sum of coefficient x sample) / divisor + bias.
#include <cstddef>
#include <vector>

namespace allplugins {

class ConvKernel {
public:
    // 3 x 3 Laplacian 0 1 0 / 1 -4 1 / 0 1 0, divisor 1, bias 50.
    ConvKernel();
    // Copies size x size coefficients, row by row.
    ConvKernel(const int* coefficients, int size, int divisor, int bias);

    void set(const int* coefficients, int size, int divisor, int bias);
    // Frees the coefficients; the kernel then has size 0.
    void release();

    const int* coefficients() const { return m_Coefficients.data(); }
    int coefficient(int row, int column) const
    {
        return m_Coefficients[static_cast<std::size_t>(row) * m_Size + column];
    }
    int divisor() const { return m_Divisor; }
    int bias() const { return m_Bias; }
    int size() const { return m_Size; }

private:
    std::vector<int> m_Coefficients;
    int m_Divisor = 1;
    int m_Bias = 0;
    int m_Size = 0;
};

} // namespace allplugins
