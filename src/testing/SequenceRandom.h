#pragma once
#include "rules/common/GeneralFunctions.h"

#include <initializer_list>
#include <vector>

namespace ravel {

// Plays back a fixed list of values, cycling; for tests.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(std::initializer_list<double> values) : values_(values) {}
    explicit SequenceRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override;
    void push(double v) { values_.push_back(v); }
private:
    std::vector<double> values_;
    size_t pos_ = 0;
};

} // namespace ravel
