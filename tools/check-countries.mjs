#!/usr/bin/env node
// Compares the built-in country table (lists/DefaultLists.cpp) with the
// public `world-countries` dataset and prints every difference: rows the
// dataset does not know, capitals it writes otherwise, names it writes
// otherwise, and UN members the table lacks. The dataset is not part of the
// program; install it somewhere temporary and point this tool at it:
//
//   npm install --prefix /tmp/wc world-countries
//   node tools/check-countries.mjs /tmp/wc/node_modules/world-countries/countries.json
//
// Exit status 0 whatever it finds: the differences are for a person to judge
// (some stay on purpose, see the notes printed with them).

import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// The stored table: the string literals of kCountries, joined.
function builtInTable() {
    const source = readFileSync(join(here, '..', 'lists', 'DefaultLists.cpp'), 'utf8');
    const start = source.indexOf('const char kCountries[] =');
    const end = source.indexOf(';', start);
    if (start < 0 || end < 0)
        throw new Error('no kCountries in lists/DefaultLists.cpp');
    const literals = [...source.slice(start, end).matchAll(/"((?:[^"\\]|\\.)*)"/g)];
    const text = literals
        .map(m => m[1].replace(/\\(.)/g, (_, c) => ({ t: '\t', r: '\r', n: '\n' })[c] ?? c))
        .join('');
    return text.split('\r').map(line => line.split('\t'));
}

// As the quiz compares answers: case, spaces and accents aside.
const fold = text =>
    text.normalize('NFKD').replace(/\p{M}/gu, '').toLowerCase().replace(/\s+/g, ' ').trim();

// Names the table writes its own way (in ASCII, or filed under the word a
// player looks for), as the dataset writes them.
const aliases = new Map([
    ['Congo, Republic of the', 'Republic of the Congo'],
    ['Congo, Democratic Republic of the', 'DR Congo'],
    ['Cabo Verde', 'Cape Verde'],
    ["Côte d'Ivoire", 'Ivory Coast'],
    ['Federated States of Micronesia', 'Micronesia'],
    ['Korea, North', 'North Korea'],
    ['Korea, South', 'South Korea'],

    ['The Bahamas', 'Bahamas'],
    ['The Gambia', 'Gambia'],
    ['Vatican City (Holy See)', 'Vatican City'],
]);

// Differences that stay, and why.
const notes = new Map([
    ['Bolivia', 'La Paz is the seat of government; Sucre is the constitutional capital. The table asks for La Paz and accepts Sucre.'],
    ['Sri Lanka', 'Sri Jayawardenepura Kotte is the official (legislative) capital; Colombo is the executive and commercial capital the dataset lists.'],
    ['Eswatini', 'Mbabane is the executive capital; Lobamba is the royal and legislative one, accepted too.'],
    ['Albania', 'Tirane is the Albanian form of Tirana; both are in use.'],
    ['Grenada', 'The same name; the table writes "Saint" in full throughout.'],
    ['Kiribati', 'South Tarawa is the urban part of the atoll Tarawa; both are in use.'],
    ['Mongolia', 'Ulaanbaatar is the current romanisation; Ulan Bator the older one.'],
    ['San Marino', 'The same city; the table gives its short name.'],
    ['Trinidad and Tobago', 'Port-of-Spain is the official spelling.'],
    ['Vanuatu', 'Port-Vila is the official spelling.'],
    ['Yemen', 'Sanaa and Sana\'a are transliterations of the same name.'],
    ['Cabo Verde', 'The short name the UN has used since 2013; the dataset keeps the older English one, which is accepted too.'],
    ['Taiwan', 'Taiwan is not a UN member; the table has always carried it.'],
    ['Vatican City (Holy See)', 'The Holy See is a UN observer state; the table carries it.'],
]);

const datasetPath = process.argv[2];
if (!datasetPath) {
    console.error('usage: node tools/check-countries.mjs <world-countries/countries.json>');
    process.exit(2);
}
const dataset = JSON.parse(readFileSync(datasetPath, 'utf8'));

const byName = new Map();
for (const country of dataset) {
    for (const name of [country.name.common, country.name.official, ...country.altSpellings])
        if (!byName.has(fold(name)))
            byName.set(fold(name), country);
}

const table = builtInTable();
let differences = 0;
const report = (kind, row, text) => {
    differences += 1;
    const note = notes.get(row);
    console.log(`${kind.padEnd(8)} ${text}${note ? `\n         note: ${note}` : ''}`);
};

const matched = new Set();
console.log(`table: ${table.length} rows; dataset: ${dataset.length} entries`);
for (const [name, capital] of table) {
    const country = byName.get(fold(aliases.get(name) ?? name));
    if (!country) {
        report('unknown', name, `${name} / ${capital}: not in the dataset`);
        continue;
    }
    matched.add(country.cca3);
    if (country.name.common !== name)
        report('name', name, `${name}: the dataset writes "${country.name.common}"` +
                             (aliases.has(name) ? ' (the table writes it its own way)' : ''));
    if (!country.capital?.some(c => fold(c) === fold(capital)))
        report('capital', name, `${name}: table "${capital}", dataset "${(country.capital ?? []).join('", "')}"`);
}
for (const country of dataset) {
    if (country.unMember && !matched.has(country.cca3))
        report('missing', country.name.common,
               `${country.name.common} / ${(country.capital ?? []).join(', ')}: a UN member not in the table`);
}
for (const [name] of table) {
    const country = byName.get(fold(aliases.get(name) ?? name));
    if (country && !country.unMember)
        report('not UN', name, `${name}: in the table, not a UN member`);
}
console.log(`${differences} difference(s)`);
