#include "quadratic/complex.hpp"
