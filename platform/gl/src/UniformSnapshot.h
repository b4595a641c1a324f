#pragma once
// The values of every active uniform of a linked program, read once and written back on
// demand: what lets a cached program start each use as a freshly linked one.
#include <cstddef>
#include <vector>

namespace lxgl {

class UniformSnapshot {
public:
    // Reads every active uniform of the program (each element of an array) as it is now.
    explicit UniformSnapshot(unsigned program);
    // Writes the read values back into the program, which must be the current program.
    void restore() const;

    size_t size() const { return m_Values.size(); }

private:
    struct Value {
        int location;
        unsigned type;
        // Room for the largest uniform, a 4 x 4 matrix of doubles; floats, ints and
        // unsigned ints use the front of it.
        alignas(double) unsigned char bytes[16 * sizeof(double)];
    };
    std::vector<Value> m_Values;
};

} // namespace lxgl
