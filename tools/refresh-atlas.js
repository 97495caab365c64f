// Filters GeoNames' cities500 table down to what the atlas search uses.
//   node refresh-atlas.js cities500.txt admin1.json OUTDIR
// writes OUTDIR/places.tsv:
//   name, ASCII name, alternate names (Latin script, "|"-separated), latitude,
//   longitude, country code, first-level region code, population, time zone
// and OUTDIR/regions.tsv: "CC.code", region name.
'use strict';
const fs = require('fs');
const path = require('path');
const readline = require('readline');

const [placesFile, regionsFile, outDir] = process.argv.slice(2);

// Letters of the Latin script (Basic Latin to Latin Extended-B, IPA-free,
// and Latin Extended Additional), with the marks and separators names use.
const latin = /^[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u024F\u1E00-\u1EFF0-9 .,'\u2019()&\-]+$/;
const hasLetter = /[A-Za-z\u00C0-\u024F\u1E00-\u1EFF]/;
const digit = /[0-9]/;
// Historical, abandoned and destroyed places are left out.
const dropped = new Set(['PPLH', 'PPLQ', 'PPLW']);

const fold = (s) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

async function main() {
  const regions = JSON.parse(fs.readFileSync(regionsFile, 'utf8'));
  const regionLines = regions.map((r) => `${r.code}\t${r.name.replace(/[\t\n]/g, ' ')}`).sort();
  fs.writeFileSync(path.join(outDir, 'regions.tsv'), regionLines.join('\n') + '\n');

  const out = fs.createWriteStream(path.join(outDir, 'places.tsv'));
  const lines = readline.createInterface({ input: fs.createReadStream(placesFile), crlfDelay: Infinity });
  let kept = 0;
  for await (const line of lines) {
    const f = line.split('\t');
    if (f.length < 19 || f[6] !== 'P' || dropped.has(f[7])) continue;
    const name = f[1];
    const ascii = f[2];
    const seen = new Set([fold(name), fold(ascii)]);
    const alternates = [];
    for (const alt of f[3] ? f[3].split(',') : []) {
      const a = alt.trim();
      // Codes (airport, postal) and bare numbers are not names.
      if (a.length < 2 || !latin.test(a) || !hasLetter.test(a) || digit.test(a)) continue;
      if (a.length <= 4 && a === a.toUpperCase()) continue;
      // Machine transliterations from other scripts come all in lower case.
      if (a === a.toLowerCase()) continue;
      const k = fold(a);
      if (seen.has(k)) continue;
      seen.add(k);
      alternates.push(a);
    }
    out.write([name, ascii === name ? '' : ascii, alternates.join('|'), f[4], f[5], f[8], f[10],
               f[14] || '0', f[17]].join('\t') + '\n');
    ++kept;
  }
  out.end();
  await new Promise((resolve) => out.on('finish', resolve));
  console.log(`refresh-atlas: ${kept} places, ${regionLines.length} regions`);
}
main();
