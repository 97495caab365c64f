#pragma once
// The offline atlas: the world's populated places of 500 or more inhabitants
// (GeoNames' cities500, CC BY 4.0), searched by name in a read-only SQLite
// file that the build makes from atlas/data.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The atlas's credit, as its licence asks, and the licence's address.
inline constexpr std::string_view kAtlasCredit =
    "Place atlas: GeoNames (www.geonames.org) cities of 500 or more inhabitants, converted and filtered, "
    "licensed under Creative Commons Attribution 4.0 (CC BY 4.0).";
inline constexpr std::string_view kAtlasLicenceUrl = "https://creativecommons.org/licenses/by/4.0/";

struct AtlasPlace {
  std::string name;         // the place's own name, UTF-8
  std::string region;       // first-level region ("Missouri"), may be empty
  std::string country;      // "United States"
  std::string countryCode;  // ISO 3166-1 alpha-2, "US"
  std::string zoneId;       // IANA time zone, "America/Chicago"
  double latitude = 0;      // degrees, North positive
  double longitude = 0;     // degrees, East positive
  long long population = 0;
  // The alternate name through which a search found the place ("São Paulo
  // de Luanda" for Luanda); empty when its own name matched, or not searched.
  std::string matchedName{};
};

// A file as the file system knows it: any change to the file, or another
// file put in its place, gives another identity.
struct AtlasFileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNanoseconds = 0;
  long long changedNanoseconds = 0;  // the inode's change time, which no one can set back
  bool operator==(const AtlasFileIdentity&) const = default;
};

// The atlas files whose content checksum was found right, so that a file is
// read whole only on its first use.
class AtlasCheckLog {
 public:
  virtual ~AtlasCheckLog() = default;
  virtual bool Contains(const AtlasFileIdentity& file) const = 0;
  virtual void Add(const AtlasFileIdentity& file) = 0;
};

// The log kept in a small text file, one identity a line, the latest first
// and at most kCheckedAtlasesKept of them. A file that cannot be read counts
// as empty and one that cannot be written is left alone: the atlas is then
// only checked again.
class AtlasCheckFile final : public AtlasCheckLog {
 public:
  static constexpr std::size_t kCheckedAtlasesKept = 16;
  explicit AtlasCheckFile(std::string path) : path_(std::move(path)) {}
  bool Contains(const AtlasFileIdentity& file) const override;
  void Add(const AtlasFileIdentity& file) override;

 private:
  std::vector<AtlasFileIdentity> Read() const;
  std::string path_;
};

// Where the user's log lies: "orvane/checked-atlases" in $XDG_CACHE_HOME
// when that is an absolute path, else in $HOME/.cache; empty when neither
// is known.
std::string AtlasCheckFilePath(const char* cacheHome, const char* home);

// The user's log, from the environment.
std::unique_ptr<AtlasCheckLog> UserAtlasCheckLog();

class Atlas {  // opens the database on first use; never throws
 public:
  // Without a log the content checksum is verified at every first use.
  explicit Atlas(std::string databasePath, std::unique_ptr<AtlasCheckLog> checked = nullptr);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Opened and looks sound. The first call opens the file.
  bool Available();
  // Opens the file when not yet open and verifies its content checksum,
  // whatever the log says. False, with the reason in Problem(), when the
  // file cannot be used.
  bool CheckContent();
  // A one-line reason when not available, naming the file; empty otherwise.
  std::string_view Problem() const;
  const std::string& Path() const { return path_; }

  // The best matches for `query`, best first, at most `limit` of them.
  // "Name[, region or country[, ...]]": the name matches the start of a
  // place's name or of any of its Latin-script alternate names, accents and
  // case aside; each later part must name the place's region or country, by
  // name, by the start of its name (three letters or more) or by its code.
  // Ranking: a name typed in full before a name begun, then the bigger place,
  // with a place's own name counting as ten times its population. A place
  // found through an alternate name carries that name in `matchedName`.
  std::vector<AtlasPlace> Search(std::string_view query, std::size_t limit);

  // The place nearest to the point (degrees, East positive).
  std::optional<AtlasPlace> Nearest(double latitude, double longitudeEast);

 private:
  struct Database;
  bool Open();
  std::string Verify(Database& db);  // the problem, or empty when sound
  void Fail(std::string reason);

  std::string path_;
  std::unique_ptr<AtlasCheckLog> checked_;
  AtlasFileIdentity identity_;
  std::unique_ptr<Database> db_;
  bool tried_ = false;
  std::string problem_;
};

// Where the atlas lies, the first of: $ORVANE_ATLAS when set and not empty;
// the atlas beside the running program, at the place the installation gives
// it relative to the program's folder (share/orvane/atlas.sqlite one level
// up from bin/, two levels up from libexec/orvane/; the build tree has the
// same layout), when that file exists; the data folder of the prefix the
// build was configured for, which names the file in the message when it is
// missing.
std::string DefaultAtlasPath();

// The content checksum of the atlas file at `path`, computed afresh as
// kAtlasChecksumKey holds it: for the program that writes the file. Nothing
// when the file cannot be read or holds a text that is too long.
std::optional<std::string> ComputeAtlasChecksum(const std::string& path);

// The same choice with its inputs given: the variable's value (null when
// unset) and the folder that holds the running program (empty when unknown).
std::string ChooseAtlasPath(const char* environmentPath, std::string_view programFolder);

// The folder of the running program's own file (/proc/self/exe, links
// resolved); empty when it cannot be read.
std::string RunningProgramFolder();

}  // namespace orvane
