#include "testing/SequenceRandom.h"

namespace ravel {

double SequenceRandom::next()
{
    if (values_.empty())
        return 0;
    double v = values_[pos_ % values_.size()];
    ++pos_;
    return v;
}

} // namespace ravel
