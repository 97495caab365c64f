#include "moon/minute_runs.h"

#include <algorithm>
#include <map>

namespace orvane {
namespace {

class Samples {
 public:
  explicit Samples(const std::function<MinuteSample(int)>& sampleAt) : sampleAt_(sampleAt) {}
  const MinuteSample& At(int minute) {
    auto found = samples_.find(minute);
    if (found == samples_.end()) found = samples_.emplace(minute, sampleAt_(minute)).first;
    return found->second;
  }

 private:
  const std::function<MinuteSample(int)>& sampleAt_;
  std::map<int, MinuteSample> samples_;
};

// The first minute in (lo, hi] whose key is not that of lo, given that hi's
// is not and the key does not come back.
int FirstChange(Samples& samples, int lo, int hi) {
  const int from = samples.At(lo).key;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (samples.At(mid).key != from) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return hi;
}

}  // namespace

std::vector<MinuteRun> SplitIntoRuns(int minutes, const std::function<MinuteSample(int minute)>& sampleAt) {
  std::vector<MinuteRun> runs;
  if (minutes <= 0) return runs;
  Samples samples(sampleAt);
  runs.push_back({0, 0, samples.At(0).key});
  const auto keyFrom = [&](int minute) {  // minute's key starts a run unless it is the current one
    const int key = samples.At(minute).key;
    if (key != runs.back().key) runs.push_back({minute, minute, key});
  };
  constexpr int kHour = 60;
  for (int lo = 0; lo < minutes - 1;) {
    const int hi = std::min(lo + kHour, minutes - 1);
    const MinuteSample& a = samples.At(lo);
    const MinuteSample& b = samples.At(hi);
    if (a.offset != b.offset) {
      for (int minute = lo + 1; minute <= hi; ++minute) keyFrom(minute);
    } else {
      int at = lo;
      while (samples.At(at).key != b.key) {
        at = FirstChange(samples, at, hi);
        keyFrom(at);
      }
    }
    lo = hi;
  }
  // Each run ends where the next begins.
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) runs[i].last = runs[i + 1].first - 1;
  runs.back().last = minutes - 1;
  return runs;
}

}  // namespace orvane
