#include "moon/lunar_series.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "chart/angles.h"
#include "chart/time_scale.h"

namespace orvane {
namespace {

// Whether a term is multiplied by the eccentricity factor E. E enters once in
// every term that holds the Sun's mean anomaly M, never squared.
enum class Factor : bool { One, E };
using enum Factor;

// coefficient × factor × sin or cos(jD·D + jM·M + jMdash·M′ + jF·F)
struct LunarTerm {
  std::int8_t jD;
  std::int8_t jM;
  std::int8_t jMdash;
  std::int8_t jF;
  double coefficient;  // degrees
  Factor factor;
};

// Longitude terms, degrees, with sines.
// clang-format off
constexpr std::array<LunarTerm, 25> kLongitudeTerms{{
    //jD  jM  jM′ jF  coefficient  factor
    { 0,  0,  1,  0, +6.288774, One},  //  1  sin(M′)
    { 2,  0, -1,  0, +1.274027, One},  //  2  sin(2D − M′)
    { 2,  0,  0,  0, +0.658314, One},  //  3  sin(2D)
    { 0,  0,  2,  0, +0.213618, One},  //  4  sin(2M′)
    { 0,  1,  0,  0, -0.185116, E  },  //  5  sin(M)
    { 0,  0,  0,  2, -0.114332, One},  //  6  sin(2F)
    { 2,  0, -2,  0, +0.058793, One},  //  7  sin(2D − 2M′)
    { 2, -1, -1,  0, +0.057066, E  },  //  8  sin(2D − M − M′)
    { 2,  0,  1,  0, +0.053322, One},  //  9  sin(2D + M′)
    { 2, -1,  0,  0, +0.045758, E  },  // 10  sin(2D − M)
    { 0,  1, -1,  0, -0.040923, E  },  // 11  sin(M − M′)
    { 1,  0,  0,  0, -0.03472,  One},  // 12  sin(D)
    { 0,  1,  1,  0, -0.030383, E  },  // 13  sin(M + M′)
    { 2,  0,  0, -2, +0.015327, One},  // 14  sin(2D − 2F)
    { 0,  0,  1,  2, -0.012528, One},  // 15  sin(M′ + 2F)
    { 0,  0,  1, -2, +0.01098,  One},  // 16  sin(M′ − 2F)
    { 4,  0, -1,  0, +0.010675, One},  // 17  sin(4D − M′)
    { 0,  0,  3,  0, +0.010034, One},  // 18  sin(3M′)
    { 4,  0, -2,  0, +0.008548, One},  // 19  sin(4D − 2M′)
    { 2,  1, -1,  0, -0.007888, E  },  // 20  sin(2D + M − M′)
    { 2,  1,  0,  0, -0.006766, E  },  // 21  sin(2D + M)
    { 1,  0, -1,  0, -0.005163, One},  // 22  sin(D − M′)
    { 1,  1,  0,  0, +0.004987, E  },  // 23  sin(D + M)
    { 2, -1,  1,  0, +0.004036, E  },  // 24  sin(2D − M + M′)
    { 2,  0,  2,  0, +0.003994, One},  // 25  sin(2D + 2M′)
}};
// clang-format on

// Latitude terms, degrees, with sines.
// clang-format off
constexpr std::array<LunarTerm, 24> kLatitudeTerms{{
    //jD  jM  jM′ jF  coefficient  factor
    { 0,  0,  0,  1, +5.128122, One},  //  1  sin(F)
    { 0,  0,  1,  1, +0.280602, One},  //  2  sin(M′ + F)
    { 0,  0,  1, -1, +0.277693, One},  //  3  sin(M′ − F)
    { 2,  0,  0, -1, +0.173237, One},  //  4  sin(2D − F)
    { 2,  0, -1,  1, +0.055413, One},  //  5  sin(2D − M′ + F)
    { 2,  0, -1, -1, +0.046271, One},  //  6  sin(2D − M′ − F)
    { 2,  0,  0,  1, +0.032573, One},  //  7  sin(2D + F)
    { 0,  0,  2,  1, +0.017198, One},  //  8  sin(2M′ + F)
    { 2,  0,  1, -1, +0.009266, One},  //  9  sin(2D + M′ − F)
    { 0,  0,  2, -1, +0.008823, One},  // 10  sin(2M′ − F)
    { 2, -1,  0, -1, +0.008247, E  },  // 11  sin(2D − M − F)
    { 2,  0, -2, -1, +0.004324, One},  // 12  sin(2D − 2M′ − F)
    { 2,  0,  1,  1, +0.0042,   One},  // 13  sin(2D + M′ + F)
    {-2, -1,  0,  1, +0.003372, E  },  // 14  sin(F − M − 2D)
    { 2, -1, -1,  1, +0.002472, E  },  // 15  sin(2D − M − M′ + F)
    { 2, -1,  0,  1, +0.002222, E  },  // 16  sin(2D − M + F)
    { 2, -1, -1, -1, +0.002072, E  },  // 17  sin(2D − M − M′ − F)
    { 0, -1,  1,  1, +0.001877, E  },  // 18  sin(F − M + M′)
    { 4,  0, -1, -1, +0.001828, One},  // 19  sin(4D − M′ − F)
    { 0,  1,  0,  1, -0.001803, E  },  // 20  sin(M + F)
    { 0,  0,  0,  3, -0.00175,  One},  // 21  sin(3F)
    { 0, -1,  1, -1, +0.00157,  E  },  // 22  sin(M′ − M − F)
    { 1,  0,  0,  1, -0.001487, One},  // 23  sin(D + F)
    { 0,  1,  1,  1, -0.001481, E  },  // 24  sin(M + M′ + F)
}};
// clang-format on

// Parallax terms, degrees, with cosines; added to kParallaxConstant.
// clang-format off
constexpr std::array<LunarTerm, 19> kParallaxTerms{{
    //jD  jM  jM′ jF  coefficient  factor
    { 0,  0,  1,  0, +0.051818, One},  //  1  cos(M′)
    { 2,  0, -1,  0, +0.009531, One},  //  2  cos(2D − M′)
    { 2,  0,  0,  0, +0.007843, One},  //  3  cos(2D)
    { 0,  0,  2,  0, +0.002824, One},  //  4  cos(2M′)
    { 2,  0,  1,  0, +0.000857, One},  //  5  cos(2D + M′)
    { 2, -1,  0,  0, +0.000533, E  },  //  6  cos(2D − M)
    { 2, -1, -1,  0, +0.000401, E  },  //  7  cos(2D − M − M′)
    { 0, -1,  1,  0, +0.00032,  E  },  //  8  cos(M′ − M)
    { 1,  0,  0,  0, -0.000271, One},  //  9  cos(D)
    { 0,  1,  1,  0, -0.000264, E  },  // 10  cos(M + M′)
    { 0,  0, -1,  2, -0.000198, One},  // 11  cos(2F − M′)
    { 0,  0,  3,  0, +0.000173, One},  // 12  cos(3M′)
    { 4,  0, -1,  0, +0.000167, One},  // 13  cos(4D − M′)
    { 0,  1,  0,  0, -0.000111, E  },  // 14  cos(M)
    { 4,  0, -2,  0, +0.000103, One},  // 15  cos(4D − 2M′)
    {-2,  0,  2,  0, -0.000084, One},  // 16  cos(2M′ − 2D)
    { 2,  1,  0,  0, -0.000083, E  },  // 17  cos(2D + M)
    { 2,  0,  2,  0, +0.000079, One},  // 18  cos(2D + 2M′)
    { 4,  0,  0,  0, +0.000072, One},  // 19  cos(4D)
}};
// clang-format on

static_assert(kLongitudeTerms.size() == 25);
static_assert(kLatitudeTerms.size() == 24);
static_assert(kParallaxTerms.size() == 19);

constexpr double kParallaxConstant = 0.950724;  // degrees

// The fundamental arguments in radians, each taken straight from its linear
// polynomial without reduction to one revolution.
struct Arguments {
  double D;
  double M;
  double Mdash;
  double F;
  double E;
};

// Adds j·v to `sum`, the multiples before it summed so far; the first
// product starts the sum, and a zero multiple adds nothing.
template <int j>
void AddMultiple(double v, double& sum, bool& started) {
  if constexpr (j != 0) {
    const double product = j * v;
    sum = started ? sum + product : product;
    started = true;
  }
}

// jD·D + jM·M + jM′·M′ + jF·F, summed from the left. The multiples are known
// when this is compiled, and those that are zero are left out: a product
// jx·x of 0 leaves every sum as it is but for the sign of an exact zero, and
// that sign cannot reach the series (the sine or cosine of ±0 times a
// coefficient is ±0 or the same 1, and a sum that starts at +0 stays +0 when
// ±0 is added to it).
template <LunarTerm term>
double TermArgument(const Arguments& a) {
  double x = 0;
  bool started = false;
  AddMultiple<term.jD>(a.D, x, started);
  AddMultiple<term.jM>(a.M, x, started);
  AddMultiple<term.jMdash>(a.Mdash, x, started);
  AddMultiple<term.jF>(a.F, x, started);
  return x;
}

// coefficient × factor × trig, the factor left out where it is 1 (exactly
// the coefficient times 1). Every call has a term of the tables, known when
// this is compiled, so the choice is made then.
double TermValue(const LunarTerm& term, const Arguments& a, double trig) {
  return term.factor == E ? term.coefficient * a.E * trig : term.coefficient * trig;
}

// Sigma b: the sines of the latitude terms, added in the table's order.
template <std::size_t... I>
double SumLatitudeTerms(const Arguments& a, std::index_sequence<I...>) {
  double sum = 0;
  ((sum += TermValue(kLatitudeTerms[I], a, std::sin(TermArgument<kLatitudeTerms[I]>(a)))), ...);
  return sum;
}

// For each parallax term, the longitude term with the same argument (most
// of them share one), or -1: the cosine of a shared argument is taken with
// its sine (sin and cos of one argument in a single sincos call, which gives
// the same two values).
constexpr int LongitudeTermWithArgumentOf(const LunarTerm& q) {
  for (std::size_t l = 0; l < kLongitudeTerms.size(); ++l) {
    const LunarTerm& t = kLongitudeTerms[l];
    if (t.jD == q.jD && t.jM == q.jM && t.jMdash == q.jMdash && t.jF == q.jF) return static_cast<int>(l);
  }
  return -1;
}

using ParallaxIndex = std::array<int, kParallaxTerms.size()>;

constexpr ParallaxIndex SharedLongitudeTerms() {
  ParallaxIndex index{};
  std::size_t p = 0;
  for (const LunarTerm& term : kParallaxTerms) index[p++] = LongitudeTermWithArgumentOf(term);
  return index;
}

constexpr ParallaxIndex kParallaxArgumentInLongitude = SharedLongitudeTerms();
static_assert(kParallaxArgumentInLongitude[0] == 0 && kParallaxArgumentInLongitude[10] == -1);

using LongitudeCosines = std::array<double, kLongitudeTerms.size()>;

// One longitude term's sine times its coefficient, its cosine kept for
// Sigma r.
template <std::size_t l>
double LongitudeTerm(const Arguments& a, LongitudeCosines& cosines) {
  constexpr LunarTerm term = kLongitudeTerms[l];
  const double x = TermArgument<term>(a);
  const double sine = std::sin(x);
  cosines[l] = std::cos(x);
  return TermValue(term, a, sine);
}

// Sigma l, with the cosines of the longitude arguments kept for Sigma r.
template <std::size_t... I>
double SumLongitudeTerms(const Arguments& a, LongitudeCosines& cosines, std::index_sequence<I...>) {
  double sum = 0;
  ((sum += LongitudeTerm<I>(a, cosines)), ...);
  return sum;
}

// Sigma l alone, added in the same order.
template <std::size_t... I>
double SumLongitudeSines(const Arguments& a, std::index_sequence<I...>) {
  double sum = 0;
  ((sum += TermValue(kLongitudeTerms[I], a, std::sin(TermArgument<kLongitudeTerms[I]>(a)))), ...);
  return sum;
}

// One parallax term: the cosine of a shared argument from the longitude
// terms, the others taken here.
template <std::size_t p>
double ParallaxTerm(const Arguments& a, const LongitudeCosines& cosines) {
  constexpr LunarTerm term = kParallaxTerms[p];
  constexpr int shared = kParallaxArgumentInLongitude[p];
  if constexpr (shared >= 0) {
    return TermValue(term, a, cosines[static_cast<std::size_t>(shared)]);
  } else {
    return TermValue(term, a, std::cos(TermArgument<term>(a)));
  }
}

// Sigma r, added in the table's order.
template <std::size_t... I>
double SumParallaxTerms(const Arguments& a, const LongitudeCosines& cosines, std::index_sequence<I...>) {
  double sum = 0;
  ((sum += ParallaxTerm<I>(a, cosines)), ...);
  return sum;
}

// L′, degrees, not reduced.
double MeanLongitude(double T) { return 218.3164591 + 481267.88134236 * T; }

Arguments ArgumentsAt(double T) {
  return {
      (297.8502042 + 445267.1115168 * T) * dblRadPerDeg,
      (357.5291092 + 35999.0502909 * T) * dblRadPerDeg,
      (134.9634114 + 477198.8676313 * T) * dblRadPerDeg,
      (93.2720993 + 483202.0175273 * T) * dblRadPerDeg,
      1.0 - 0.002516 * T - 0.0000074 * T * T,
  };
}

}  // namespace

double LunarLongitude(double T) {
  return ReduceTurns(MeanLongitude(T) + SumLongitudeSines(ArgumentsAt(T),
                                                          std::make_index_sequence<kLongitudeTerms.size()>()),
                     360.0);
}

LunarPosition LunarSeries(double T) {
  const double Ldash = MeanLongitude(T);
  const Arguments a = ArgumentsAt(T);
  LongitudeCosines cosines{};
  const double SigmaL = SumLongitudeTerms(a, cosines, std::make_index_sequence<kLongitudeTerms.size()>());
  const double SigmaB = SumLatitudeTerms(a, std::make_index_sequence<kLatitudeTerms.size()>());
  const double SigmaP = SumParallaxTerms(a, cosines, std::make_index_sequence<kParallaxTerms.size()>());

  LunarPosition position;
  position.lambda = ReduceTurns(Ldash + SigmaL, 360.0);
  position.beta = SigmaB;
  position.parallax = kParallaxConstant + SigmaP;
  return position;
}

}  // namespace orvane
