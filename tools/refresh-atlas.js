// Filters GeoNames' cities500 table down to what the atlas search uses, with
// the region names of the region table that agrees with the places.
//   node refresh-atlas.js cities500.txt OUTDIR admin1.json [admin1.json ...]
// writes OUTDIR/places.tsv:
//   name, ASCII name, alternate names (Latin script and the scripts in
//   `ownScripts`, "|"-separated), latitude,
//   longitude, country code, first-level region code, population, time zone
// and OUTDIR/regions.tsv: "CC.code", region name.
//
// The places and the region names come from different snapshots, and GeoNames
// renumbers a country's regions now and then, so each region table given is
// checked against the places:
//   - every region code that a place names must have a name;
//   - a region's seat (a place marked PPLA, or the capital, PPLC) whose name
//     is that of a region of its country must lie in that region: Hanoi in
//     the region called Hanoi, not in the one that took its code later.
// The table with the fewest faults is taken; the script fails, writing
// nothing, when that one still has a fault not listed below.
'use strict';
const fs = require('fs');
const path = require('path');

// Region codes that no region table names: GeoNames gives some countries no
// regions, and a few places keep a code it has retired.
const unnamedRegions = new Map([
  ['AD.06', 'Sant Julià de Lòria: the parish is missing from the older tables'],
  ['EH.CE', 'Western Sahara has no regions in GeoNames'],
  ['GB.05', 'Akrotiri keeps a retired code'],
  ['GE.22', 'Khet’agurovi keeps a retired code'],
  ['GL.05', 'Kangaatsiaq keeps a retired code'],
  ['MK.37', 'a village with a retired municipality code'],
  ['MK.75', 'a village with a retired municipality code'],
  ['MO.02', 'Macau has no regions in GeoNames'],
  ['SG.01', 'Singapore has no regions in GeoNames'],
  ['SG.03', 'Singapore has no regions in GeoNames'],
  ['VN.15', 'Phù Ninh keeps a retired code'],
]);

// Seats that lie outside the region of their own name, rightly (a capital
// in a capital district) or by a fault in GeoNames that names cannot mend.
const seatExceptions = new Map([
  ['AR.07 Buenos Aires', 'the capital is its own federal district, not Buenos Aires province'],
  ['CI.81 Yamoussoukro', 'the capital lies in Lacs'],
  ['DO.34 Santo Domingo', 'the capital is the Distrito Nacional, not Santo Domingo province'],
  ['MN.16 Suehbaatar', 'Sükhbaatar town is the seat of Selenge, not of Sükhbaatar province'],
  ['MT.58 Ta\' Xbiex', 'GeoNames gives Ta’ Xbiex and Tarxien each other\'s code'],
  ['MT.59 Tarxien', 'GeoNames gives Ta’ Xbiex and Tarxien each other\'s code'],
  ['MV.38 Male', 'the capital is counted apart from the atolls'],
  ['SI.20 Videm', 'another Videm: the seat of Dobrepolje'],
  ['TW.04 Taipei', 'GeoNames places the capital in its Taiwan region'],
  ['US.DC Washington', 'the capital is in the District of Columbia, not the state of Washington'],
  ['YE.26 Sanaa', 'the capital is its own district, not Sanaa governorate'],
]);

// Letters of the Latin script (Basic Latin to Latin Extended-B, IPA-free,
// and Latin Extended Additional), with the marks and separators names use.
const latin = /^[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u024F\u1E00-\u1EFF0-9 .,'\u2019()&\-]+$/;
const hasLetter = /[A-Za-z\u00C0-\u024F\u1E00-\u1EFF]/;
// Names written in one of these scripts are kept as well, so that a place is
// found by the name its own people write: letters and marks of that one
// script, with spaces, hyphens, full stops and apostrophes between words.
// A script's own digits count as digits, not letters.
// Every script that GeoNames writes place names in and the atlas has room
// for (all of these together make the built atlas about 49 MB).
const ownScripts = ['Devanagari', 'Bengali', 'Gurmukhi', 'Gujarati', 'Oriya', 'Tamil', 'Telugu',
  'Kannada', 'Malayalam', 'Sinhala', 'Arabic', 'Hebrew', 'Cyrillic', 'Greek', 'Armenian', 'Georgian',
  'Thai', 'Lao', 'Myanmar', 'Khmer', 'Ethiopic', 'Han', 'Hiragana', 'Katakana', 'Hangul', 'Tibetan'];
const ownScript = ownScripts.map((script) =>
  new RegExp(`^(?:(?=\\p{Script=${script}})[\\p{L}\\p{M}]|[ .'\u2019\\-])+$`, 'u'));
const inOwnScript = (a) => /\p{L}/u.test(a) && !/\p{Nd}/u.test(a) && ownScript.some((re) => re.test(a));
const digit = /[0-9]/;
// Historical, abandoned and destroyed places are left out.
const dropped = new Set(['PPLH', 'PPLQ', 'PPLW']);
// Region codes that mean "no region".
const noRegion = new Set(['', '00']);

const fold = (s) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

// A region's or a seat's name without the words that say what kind of
// place it is: "Kharkivs’ka Oblast’" and "Kharkiv" stay apart, "Hanoi" and
// "Hanoi City" meet.
const kindWords = new Set(['province', 'provincia', 'oblast', 'city', 'region', 'county', 'state',
  'prefecture', 'governorate', 'district', 'municipality', 'department', 'voivodeship', 'of', 'the',
  'and', 'capital', 'territory', 'metropolitan', 'autonomous', 'republic', 'special', 'administrative',
  'national', 'federal', 'kray', 'krai', 'mkhare', 'qarku']);
const core = (s) => fold(s).replace(/[’'`ʼ]/g, '').replace(/[^a-z0-9]+/g, ' ').trim().split(' ')
  .filter((w) => w && !kindWords.has(w)).join(' ');

function readPlaces(file) {
  const places = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const f = line.split('\t');
    if (f.length < 19 || f[6] !== 'P' || dropped.has(f[7])) continue;
    places.push(f);
  }
  return places;
}

// The faults of one region table against the places, not counting the
// listed exceptions; `listed` counts those.
function check(places, regions) {
  const names = new Map(regions.map((r) => [r.code, r.name]));
  const byName = new Map();
  for (const r of regions) {
    const key = `${r.code.split('.')[0]}|${core(r.name)}`;
    byName.set(key, (byName.get(key) || []).concat(r.code));
  }
  const faults = [];
  let listed = 0;
  const unnamed = new Map();
  for (const f of places) {
    if (noRegion.has(f[10])) continue;
    const code = `${f[8]}.${f[10]}`;
    if (!names.has(code)) unnamed.set(code, (unnamed.get(code) || []).concat(f[1]));
  }
  for (const [code, placeNames] of unnamed) {
    if (unnamedRegions.has(code)) {
      ++listed;
    } else {
      faults.push(`region ${code} has no name (${placeNames.length} places, as ${placeNames.slice(0, 3).join(', ')})`);
    }
  }
  for (const f of places) {
    if (f[7] !== 'PPLA' && f[7] !== 'PPLC') continue;
    const code = `${f[8]}.${f[10]}`;
    const sameName = new Set();
    for (const n of [f[1], f[2]]) for (const c of byName.get(`${f[8]}|${core(n)}`) || []) sameName.add(c);
    if (sameName.size === 0 || sameName.has(code)) continue;
    if (seatExceptions.has(`${code} ${f[2]}`)) {
      ++listed;
      continue;
    }
    const other = [...sameName][0];
    faults.push(`${f[1]}, seat of a region, lies in ${code} "${names.get(code) ?? '(no name)'}" ` +
                `but region ${other} is called "${names.get(other)}"`);
  }
  return { faults, listed };
}

function placeLine(f) {
  const name = f[1];
  const ascii = f[2];
  const seen = new Set([fold(name), fold(ascii)]);
  const alternates = [];
  for (const alt of f[3] ? f[3].split(',') : []) {
    const a = alt.trim();
    // Codes (airport, postal) and bare numbers are not names.
    if (a.length < 2) continue;
    if (!inOwnScript(a)) {
      if (!latin.test(a) || !hasLetter.test(a) || digit.test(a)) continue;
      if (a.length <= 4 && a === a.toUpperCase()) continue;
      // Machine transliterations from other scripts come all in lower case.
      if (a === a.toLowerCase()) continue;
    }
    const k = fold(a);
    if (seen.has(k)) continue;
    seen.add(k);
    alternates.push(a);
  }
  return [name, ascii === name ? '' : ascii, alternates.join('|'), f[4], f[5], f[8], f[10],
          f[14] || '0', f[17]].join('\t');
}

function main() {
  const [placesFile, outDir, ...regionFiles] = process.argv.slice(2);
  if (!outDir || regionFiles.length === 0) {
    console.error('usage: node refresh-atlas.js cities500.txt OUTDIR admin1.json [admin1.json ...]');
    process.exit(2);
  }
  const places = readPlaces(placesFile);

  // The first of the tables with the fewest faults.
  let best = null;
  for (const file of regionFiles) {
    const regions = JSON.parse(fs.readFileSync(file, 'utf8'));
    const result = check(places, regions);
    console.log(`refresh-atlas: ${file}: ${result.faults.length} faults, ${result.listed} listed exceptions`);
    if (best === null || result.faults.length < best.faults.length) best = { file, regions, ...result };
  }
  if (best.faults.length > 0) {
    console.error(`refresh-atlas: no region table agrees with the places; the closest, ${best.file}, has:`);
    for (const fault of best.faults.slice(0, 40)) console.error(`  ${fault}`);
    if (best.faults.length > 40) console.error(`  ... and ${best.faults.length - 40} more`);
    process.exit(1);
  }
  console.log(`refresh-atlas: region names from ${best.file}`);

  const regionLines = best.regions.map((r) => `${r.code}\t${r.name.replace(/[\t\n]/g, ' ')}`).sort();
  fs.writeFileSync(path.join(outDir, 'regions.tsv'), regionLines.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'places.tsv'), places.map((f) => placeLine(f) + '\n').join(''));
  console.log(`refresh-atlas: ${places.length} places, ${regionLines.length} regions`);
}
main();
