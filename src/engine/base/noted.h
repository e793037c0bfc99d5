// A field that is read and written as a T, and calls Note when a write changes it: for a setting whose effect is kept
// elsewhere, so that the keeper knows to look again without looking at every setting all the time.
#pragma once

namespace Engine {

template <class T, void (*Note)()>
class Noted {
public:
    Noted(T value) : _value(value) {}

    Noted& operator=(T value) {
        if (value == _value) return *this;
        _value = value;
        Note();
        return *this;
    }

    operator T() const { return _value; }

private:
    T _value;
};

}  // namespace Engine
