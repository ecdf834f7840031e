#!/usr/bin/env node
// Writes core/RegionTable.cpp, the region and the neighbours of every row of
// the two built-in tables, and copies the flag of every country into
// resources/flags/:
//
//   npm install --prefix /tmp/veltrano-regions world-countries@5.1.0 flag-icons@7.6.0 \
//       us-atlas@3.0.1 topojson-client@3.1.0
//   NODE_PATH=/tmp/veltrano-regions/node_modules node tools/make-regions.mjs
//
// Countries: the UN geoscheme region and subregion of world-countries
// (ODbL 1.0), the Americas split into North and Central America with the
// Caribbean, and South America; neighbours from its land borders. States:
// the four U.S. Census Bureau regions (public domain), written out below;
// neighbours are the states whose shapes in us-atlas (U.S. Census
// cartographic boundaries, public domain) share a border line, found with
// topojson-client (ISC). Flags: flag-icons (MIT), the 4:3 SVGs, named by the
// lower-case ISO 3166 code.
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { countries, states } from './atlas-places.mjs';

const require = createRequire(import.meta.url);
const worldCountries = require('world-countries/countries.json');
const usTopo = require('us-atlas/states-albers-10m.json');
const { neighbors } = require('topojson-client');
const flagDir = path.join(path.dirname(require.resolve('flag-icons/package.json')), 'flags', '4x3');

const census = {
  Northeast: 'CT ME MA NH RI VT NJ NY PA',
  Midwest: 'IL IN MI OH WI IA KS MN MO NE ND SD',
  South: 'DE FL GA MD NC SC VA WV AL KY MS TN AR LA OK TX DC',
  West: 'AZ CO ID MT NV NM UT WY AK CA HI OR WA',
};
const stateRegion = new Map();
for (const [region, codes] of Object.entries(census))
  for (const code of codes.split(' ')) stateRegion.set(code, region);

const byCode = new Map(worldCountries.map(c => [c.cca2, c]));
function countryRegion(cc) {
  const c = byCode.get(cc);
  if (!c) throw new Error(`world-countries has no ${cc}`);
  if (c.region === 'Americas')
    return c.subregion === 'South America' ? 'SouthAmerica' : 'NorthCentralAmerica';
  if (!['Africa', 'Asia', 'Europe', 'Oceania'].includes(c.region))
    throw new Error(`no region for ${cc}: ${c.region}`);
  return c.region;
}

// Qt SVG reads SVG Tiny 1.2, which requires a radial gradient's radius:
// it drops one without r (and so every gradient that takes its stops from
// it), where a browser takes the default, 50% of the bounding box. Written
// out, that default is .5 in the bounding box units, which is all a flag
// uses for such a gradient.
function forQtSvg(svg, name) {
  return svg.replace(/<radialGradient\b[^>]*>/g, tag => {
    if (/\sr="/.test(tag)) return tag;
    if (/gradientUnits="userSpaceOnUse"/.test(tag))
      throw new Error(`the flag of ${name} has a radial gradient without a radius in user space`);
    return tag.replace(/\s*(\/?)>$/, ' r=".5"$1>');
  });
}

// Neighbours by the codes of the table, among its own rows only: a border
// with a place the table lacks (Western Sahara, Gibraltar) is left out. A
// border counts when both sides name it (world-countries gives Sri Lanka,
// an island, India as a border that India does not return).
const countryCodes = new Set(countries.map(([, , code]) => code));
const byCca3 = new Map(worldCountries.map(c => [c.cca3, c]));
const countryNeighbours = new Map();
for (const code of countryCodes) {
  const borders = byCode.get(code).borders.map(cca3 => byCca3.get(cca3));
  const shared = borders.filter(o => o && countryCodes.has(o.cca2) && o.borders.includes(byCode.get(code).cca3));
  for (const o of borders.filter(o => o && countryCodes.has(o.cca2) && !shared.includes(o)))
    console.log(`left out: ${code} borders ${o.cca2}, not returned`);
  countryNeighbours.set(code, shared.map(o => o.cca2).sort());
}

const stateCodes = new Map(states.map(([name, , code]) => [name, code]));
const shapes = usTopo.objects.states.geometries;
const stateNeighbours = new Map();
neighbors(shapes).forEach((touching, i) => {
  const code = stateCodes.get(shapes[i].properties.name);
  if (!code) return; // the District of Columbia, no row of the table
  stateNeighbours.set(code, touching.map(j => stateCodes.get(shapes[j].properties.name)).filter(c => c).sort());
});
for (const [name, , code] of states)
  if (!stateNeighbours.has(code)) throw new Error(`us-atlas has no shape for ${name}`);

const cString = s => '"' + s.replace(/\\/g, '\\\\').replace(/"/g, '\\"') + '"';
const rows = [];
for (const [name, , code] of states) {
  const region = stateRegion.get(code);
  if (!region) throw new Error(`no Census region for ${name}`);
  rows.push(`        {Kind::States, ${cString(name)}, ${cString(code)}, Region::${region}, ${cString(stateNeighbours.get(code).join(' '))}},`);
}
const flags = 'resources/flags';
fs.mkdirSync(flags, { recursive: true });
for (const [name, , code] of countries) {
  rows.push(`        {Kind::Countries, ${cString(name)}, ${cString(code)}, Region::${countryRegion(code)}, ${cString(countryNeighbours.get(code).join(' '))}},`);
  const svg = path.join(flagDir, `${code.toLowerCase()}.svg`);
  if (!fs.existsSync(svg)) throw new Error(`flag-icons has no flag for ${name}`);
  fs.writeFileSync(path.join(flags, `${code.toLowerCase()}.svg`), forQtSvg(fs.readFileSync(svg, 'utf8'), name));
}
fs.copyFileSync(path.join(path.dirname(flagDir), '..', 'LICENSE'), path.join(flags, 'LICENSE'));

const qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '  <qresource prefix="/veltrano-atlas/flags">',
  ...countries.map(([, , code]) => `    <file alias="${code.toLowerCase()}.svg">../../resources/flags/${code.toLowerCase()}.svg</file>`),
  '  </qresource>', '</RCC>', ''];
fs.writeFileSync('atlas/map/flags.qrc', qrc.join('\n'));

const cpp = `// Made by tools/make-regions.mjs from world-countries (ODbL 1.0), the U.S.
// Census Bureau's regions and us-atlas's state boundaries; not edited by hand.
// clang-format off
#include "core/Regions.h"

namespace regions {

const std::span<const Place> builtInPlaces()
{
    using Kind = TestRecord::Kind;
    static constexpr Place places[] = {
${rows.join('\n')}
    };
    return places;
}

} // namespace regions
// clang-format on
`;
fs.writeFileSync('core/RegionTable.cpp', cpp);
console.log(`${rows.length} rows, ${countries.length} flags`);
