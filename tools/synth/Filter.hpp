#pragma once

namespace pm::synth {

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    enum class Kind { LOW_PASS, BAND_PASS, HIGH_PASS };

    /// The sharpest resonance that makes no bump.
    static constexpr double FLAT_Q = 0.707;

    Filter(Kind kind, double hz, double q = FLAT_Q);

    void tune(double hz);

    /// A band-pass has a gain of 1 at its centre.
    double operator()(double input) {
        const double high = (input - (_damping + _step) * _band - _low) * _scale;
        const double band = _step * high + _band;
        const double low = _step * band + _low;
        _band = _step * high + band;
        _low = _step * band + low;
        if (_kind == Kind::BAND_PASS) {
            return band * _damping;
        }
        return _kind == Kind::LOW_PASS ? low : high;
    }

private:
    Kind _kind;
    double _damping;
    double _step = 0;
    double _scale = 0;
    double _band = 0;
    double _low = 0;
};

} // namespace pm::synth
