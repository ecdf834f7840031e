/*
 * Holds the built-in tables of US states and countries as TAB/CR text, and the corrections that
 * step the country table back through its earlier editions. table() turns a text into rows through
 * listfile::parseTable. earlierTable() starts from today's table and undoes one edition's
 * corrections after another, newest first, to rebuild the table an earlier edition shipped. The
 * strings and correction arrays are static, so the pointers and spans handed out stay valid for
 * the whole run.
 */
#include "lists/DefaultLists.h"

#include "core/ListFile.h"

#include <QString>

#include <algorithm>

namespace defaultlists {

namespace {

// Rows end with CR, cells are separated by TAB. Maryland and West Virginia
// carry one extra TAB: readers take the first two cells only.
const char kStates[] = "Alabama\tMontgomery\r"
                       "Alaska\tJuneau\r"
                       "Arizona\tPhoenix\r"
                       "Arkansas\tLittle Rock\r"
                       "California\tSacramento\r"
                       "Colorado\tDenver\r"
                       "Connecticut\tHartford\r"
                       "Delaware\tDover\r"
                       "Florida\tTallahassee\r"
                       "Georgia\tAtlanta\r"
                       "Hawaii\tHonolulu\r"
                       "Idaho\tBoise\r"
                       "Illinois\tSpringfield\r"
                       "Indiana\tIndianapolis\r"
                       "Iowa\tDes Moines\r"
                       "Kansas\tTopeka\r"
                       "Kentucky\tFrankfort\r"
                       "Louisiana\tBaton Rouge\r"
                       "Maine\tAugusta\r"
                       "Maryland\tAnnapolis\t\r"
                       "Massachusetts\tBoston\r"
                       "Michigan\tLansing\r"
                       "Minnesota\tSaint Paul\r"
                       "Mississippi\tJackson\r"
                       "Missouri\tJefferson City\r"
                       "Montana\tHelena\r"
                       "Nebraska\tLincoln\r"
                       "Nevada\tCarson City\r"
                       "New Hampshire\tConcord\r"
                       "New Jersey\tTrenton\r"
                       "New Mexico\tSanta Fe\r"
                       "New York\tAlbany\r"
                       "North Carolina\tRaleigh\r"
                       "North Dakota\tBismarck\r"
                       "Ohio\tColumbus\r"
                       "Oklahoma\tOklahoma City\r"
                       "Oregon\tSalem\r"
                       "Pennsylvania\tHarrisburg\r"
                       "Rhode Island\tProvidence\r"
                       "South Carolina\tColumbia\r"
                       "South Dakota\tPierre\r"
                       "Tennessee\tNashville\r"
                       "Texas\tAustin\r"
                       "Utah\tSalt Lake City\r"
                       "Vermont\tMontpelier\r"
                       "Virginia\tRichmond\r"
                       "Washington\tOlympia\r"
                       "West Virginia\tCharleston\t\r"
                       "Wisconsin\tMadison\r"
                       "Wyoming\tCheyenne";

// The row positions in the correction lists count from zero in the table being rebuilt. For
// example, Brazil stands at 23, the position its earlier row is restored to.
const char kCountries[] = "Afghanistan\tKabul\r"
                          "Albania\tTirane\r"
                          "Algeria\tAlgiers\r"
                          "Andorra\tAndorra la Vella\r"
                          "Angola\tLuanda\r"
                          "Antigua and Barbuda\tSaint John's\r"
                          "Argentina\tBuenos Aires\r"
                          "Armenia\tYerevan\r"
                          "Australia\tCanberra\r"
                          "Austria\tVienna\r"
                          "Azerbaijan\tBaku\r"
                          "The Bahamas\tNassau\r"
                          "Bahrain\tManama\r"
                          "Bangladesh\tDhaka\r"
                          "Barbados\tBridgetown\r"
                          "Belarus\tMinsk\r"
                          "Belgium\tBrussels\r"
                          "Belize\tBelmopan\r"
                          "Benin\tPorto-Novo\r"
                          "Bhutan\tThimphu\r"
                          "Bolivia\tLa Paz\r"
                          "Bosnia and Herzegovina\tSarajevo\r"
                          "Botswana\tGaborone\r"
                          "Brazil\tBrasília\r"
                          "Brunei\tBandar Seri Begawan\r"
                          "Bulgaria\tSofia\r"
                          "Burkina Faso\tOuagadougou\r"
                          "Burundi\tGitega\r"
                          "Cabo Verde\tPraia\r"
                          "Cambodia\tPhnom Penh\r"
                          "Cameroon\tYaoundé\r"
                          "Canada\tOttawa\r"
                          "Central African Republic\tBangui\r"
                          "Chad\tN'Djamena\r"
                          "Chile\tSantiago\r"
                          "China\tBeijing\r"
                          "Colombia\tBogotá\r"
                          "Comoros\tMoroni\r"
                          "Congo, Republic of the\tBrazzaville\r"
                          "Congo, Democratic Republic of the\tKinshasa\r"
                          "Costa Rica\tSan José\r"
                          "Côte d'Ivoire\tYamoussoukro\r"
                          "Croatia\tZagreb\r"
                          "Cuba\tHavana\r"
                          "Cyprus\tNicosia\r"
                          "Czechia\tPrague\r"
                          "Denmark\tCopenhagen\r"
                          "Djibouti\tDjibouti\r"
                          "Dominica\tRoseau\r"
                          "Dominican Republic\tSanto Domingo\r"
                          "Ecuador\tQuito\r"
                          "Egypt\tCairo\r"
                          "El Salvador\tSan Salvador\r"
                          "Equatorial Guinea\tMalabo\r"
                          "Eritrea\tAsmara\r"
                          "Estonia\tTallinn\r"
                          "Eswatini\tMbabane\r"
                          "Ethiopia\tAddis Ababa\r"
                          "Fiji\tSuva\r"
                          "Finland\tHelsinki\r"
                          "France\tParis\r"
                          "Gabon\tLibreville\r"
                          "The Gambia\tBanjul\r"
                          "Georgia\tTbilisi\r"
                          "Germany\tBerlin\r"
                          "Ghana\tAccra\r"
                          "Greece\tAthens\r"
                          "Grenada\tSaint George's\r"
                          "Guatemala\tGuatemala City\r"
                          "Guinea\tConakry\r"
                          "Guinea-Bissau\tBissau\r"
                          "Guyana\tGeorgetown\r"
                          "Haiti\tPort-au-Prince\r"
                          "Honduras\tTegucigalpa\r"
                          "Hungary\tBudapest\r"
                          "Iceland\tReykjavík\r"
                          "India\tNew Delhi\r"
                          "Indonesia\tJakarta\r"
                          "Iran\tTehran\r"
                          "Iraq\tBaghdad\r"
                          "Ireland\tDublin\r"
                          "Israel\tJerusalem\r"
                          "Italy\tRome\r"
                          "Jamaica\tKingston\r"
                          "Japan\tTokyo\r"
                          "Jordan\tAmman\r"
                          "Kazakhstan\tAstana\r"
                          "Kenya\tNairobi\r"
                          "Kiribati\tTarawa\r"
                          "Korea, North\tPyongyang\r"
                          "Korea, South\tSeoul\r"
                          "Kuwait\tKuwait City\r"
                          "Kyrgyzstan\tBishkek\r"
                          "Laos\tVientiane\r"
                          "Latvia\tRiga\r"
                          "Lebanon\tBeirut\r"
                          "Lesotho\tMaseru\r"
                          "Liberia\tMonrovia\r"
                          "Libya\tTripoli\r"
                          "Liechtenstein\tVaduz\r"
                          "Lithuania\tVilnius\r"
                          "Luxembourg\tLuxembourg\r"
                          "Madagascar\tAntananarivo\r"
                          "Malawi\tLilongwe\r"
                          "Malaysia\tKuala Lumpur\r"
                          "Maldives\tMalé\r"
                          "Mali\tBamako\r"
                          "Malta\tValletta\r"
                          "Marshall Islands\tMajuro\r"
                          "Mauritania\tNouakchott\r"
                          "Mauritius\tPort Louis\r"
                          "Mexico\tMexico City\r"
                          "Federated States of Micronesia\tPalikir\r"
                          "Moldova\tChișinău\r"
                          "Monaco\tMonaco\r"
                          "Mongolia\tUlaanbaatar\r"
                          "Montenegro\tPodgorica\r"
                          "Morocco\tRabat\r"
                          "Mozambique\tMaputo\r"
                          "Myanmar\tNaypyidaw\r"
                          "Namibia\tWindhoek\r"
                          "Nauru\tYaren\r"
                          "Nepal\tKathmandu\r"
                          "Netherlands\tAmsterdam\r"
                          "New Zealand\tWellington\r"
                          "Nicaragua\tManagua\r"
                          "Niger\tNiamey\r"
                          "Nigeria\tAbuja\r"
                          "North Macedonia\tSkopje\r"
                          "Norway\tOslo\r"
                          "Oman\tMuscat\r"
                          "Pakistan\tIslamabad\r"
                          "Palau\tNgerulmud\r"
                          "Panama\tPanama City\r"
                          "Papua New Guinea\tPort Moresby\r"
                          "Paraguay\tAsunción\r"
                          "Peru\tLima\r"
                          "Philippines\tManila\r"
                          "Poland\tWarsaw\r"
                          "Portugal\tLisbon\r"
                          "Qatar\tDoha\r"
                          "Romania\tBucharest\r"
                          "Russia\tMoscow\r"
                          "Rwanda\tKigali\r"
                          "Saint Kitts and Nevis\tBasseterre\r"
                          "Saint Lucia\tCastries\r"
                          "Saint Vincent and the Grenadines\tKingstown\r"
                          "Samoa\tApia\r"
                          "San Marino\tSan Marino\r"
                          "São Tomé and Príncipe\tSão Tomé\r"
                          "Saudi Arabia\tRiyadh\r"
                          "Senegal\tDakar\r"
                          "Serbia\tBelgrade\r"
                          "Seychelles\tVictoria\r"
                          "Sierra Leone\tFreetown\r"
                          "Singapore\tSingapore\r"
                          "Slovakia\tBratislava\r"
                          "Slovenia\tLjubljana\r"
                          "Solomon Islands\tHoniara\r"
                          "Somalia\tMogadishu\r"
                          "South Africa\tPretoria\r"
                          "South Sudan\tJuba\r"
                          "Spain\tMadrid\r"
                          "Sri Lanka\tSri Jayawardenepura Kotte\r"
                          "Sudan\tKhartoum\r"
                          "Suriname\tParamaribo\r"
                          "Sweden\tStockholm\r"
                          "Switzerland\tBern\r"
                          "Syria\tDamascus\r"
                          "Taiwan\tTaipei\r"
                          "Tajikistan\tDushanbe\r"
                          "Tanzania\tDodoma\r"
                          "Thailand\tBangkok\r"
                          "Timor-Leste\tDili\r"
                          "Togo\tLomé\r"
                          "Tonga\tNuku'alofa\r"
                          "Trinidad and Tobago\tPort-of-Spain\r"
                          "Tunisia\tTunis\r"
                          "Türkiye\tAnkara\r"
                          "Turkmenistan\tAshgabat\r"
                          "Tuvalu\tFunafuti\r"
                          "Uganda\tKampala\r"
                          "Ukraine\tKyiv\r"
                          "United Arab Emirates\tAbu Dhabi\r"
                          "United Kingdom\tLondon\r"
                          "United States\tWashington D.C.\r"
                          "Uruguay\tMontevideo\r"
                          "Uzbekistan\tTashkent\r"
                          "Vanuatu\tPort-Vila\r"
                          "Vatican City (Holy See)\tVatican City\r"
                          "Venezuela\tCaracas\r"
                          "Vietnam\tHanoi\r"
                          "Yemen\tSanaa\r"
                          "Zambia\tLusaka\r"
                          "Zimbabwe\tHarare";

// Checked against public country data in 2026 (tools/check-countries.mjs):
// what made the 2026 table from the first.
const Correction kSinceFirst[] = {
    {92, "Kyrgyzstan", "Bishtek", "Kyrgyzstan", "Bishkek"},
    {102, "Macedonia", "Skopje", "North Macedonia", "Skopje"},
    {119, "Myanmar (Burma)", "Rangoon", "Myanmar (Burma)", "Naypyidaw"},
    {131, "Palau", "Koror", "Palau", "Ngerulmud"},
    {151, "Serbia and Montenegro", "Belgrade", "Serbia", "Belgrade"},
    {161, "Sri Lanka", "Colombo", "Sri Lanka", "Sri Jayawardenepura Kotte"},
    {164, "Swaziland", "Mbabana", "Eswatini", "Mbabane"},
    {170, "Tanzania", "Dar es Salaam", "Tanzania", "Dodoma"},
    {180, "Ukraine", "Kiev", "Ukraine", "Kyiv"},
    {-1, nullptr, nullptr, "Montenegro", "Podgorica"},
    {-1, nullptr, nullptr, "South Sudan", "Juba"},
};

// What made today's table from the 2026 one: capitals moved, the short names
// the UN uses, names and capitals with their own letters.
const Correction kSince2026[] = {
    {23, "Brazil", "Brasilia", "Brazil", "Brasília"},
    {27, "Burundi", "Bujumbura", "Burundi", "Gitega"},
    {29, "Cameroon", "Yaounde", "Cameroon", "Yaoundé"},
    {31, "Cape Verde", "Praia", "Cabo Verde", "Praia"},
    {36, "Colombia", "Bogota", "Colombia", "Bogotá"},
    {40, "Costa Rica", "San Jose", "Costa Rica", "San José"},
    {41, "Cote d'Ivoire", "Yamoussoukro", "Côte d'Ivoire", "Yamoussoukro"},
    {45, "Czech Republic", "Prague", "Czechia", "Prague"},
    {50, "East Timor", "Dili", "Timor-Leste", "Dili"},
    {76, "Iceland", "Reykjavik", "Iceland", "Reykjavík"},
    {106, "Maldives", "Male", "Maldives", "Malé"},
    {114, "Moldova", "Chisinau", "Moldova", "Chișinău"},
    {120, "Myanmar (Burma)", "Naypyidaw", "Myanmar", "Naypyidaw"},
    {122, "Nauru", "none", "Nauru", "Yaren"},
    {136, "Paraguay", "Asuncion", "Paraguay", "Asunción"},
    {150, "Sao Tome and Principe", "Sao Tome", "São Tomé and Príncipe", "São Tomé"},
    {174, "Togo", "Lome", "Togo", "Lomé"},
    {178, "Turkey", "Ankara", "Türkiye", "Ankara"},
};

// The order is newest first and earlierTable depends on it. Entry 0 undoes the changes that made
// today's table, and entry 1 undoes those that made the edition entry 0 restores. Each correction
// holds the position, name and capital a row had in the earlier edition, then the name and capital
// it has now. A null earlier name marks a row the newer edition added, such as Montenegro or South
// Sudan, so undoing it only removes that row.
const Edition kCountryEditions[] = {
    {"2026", kSince2026},
    {"first", kSinceFirst},
};

} // namespace

// Returns the static states text as UTF-8 bytes; the pointer stays valid for the program's life.
const char* statesText()
{
    return kStates;
}

// Returns the static countries text as UTF-8 bytes; it is also the starting point that
// earlierTable corrects backwards.
const char* countriesText()
{
    return kCountries;
}

// A span over the static edition array, newest first, meant to be passed to earlierTable together
// with countriesText().
std::span<const Edition> countryEditions()
{
    return kCountryEditions;
}

Rows table(const char* text)
{
    // The text is decoded as UTF-8 so that names such as "Côte d'Ivoire" and "Brasília" keep their
    // letters. Splitting into rows and cells is left to listfile::parseTable.
    return listfile::parseTable(QString::fromUtf8(text));
}

// `edition` indexes `editions`: 0 rebuilds the edition just before today's, and 1 goes on back to
// the first. An index past the end stops at the last entry, so it yields the oldest table. Myanmar
// shows the chaining: step 0 swaps "Myanmar" for "Myanmar (Burma)" with Naypyidaw at 120, and step
// 1 swaps that row for "Myanmar (Burma)" with Rangoon at 119.
Rows earlierTable(const char* text, std::span<const Edition> editions, std::size_t edition)
{
    // Each call parses today's table afresh, so the caller gets its own rows to keep or change.
    Rows rows = table(text);
    // Each edition from the one after it, newest first.
    for (std::size_t i = 0; i <= edition && i < editions.size(); ++i) {
        // One edition's corrections are undone as a group: all of its current rows are removed
        // first, then all of its earlier rows are inserted. Mixing the two would shift positions
        // by rows not yet removed.
        const std::span<const Correction> corrections = editions[i].corrections;
        // Removing every row a correction now describes before any insert makes the earlier
        // positions count against a table holding only the rows both editions share, plus rows
        // already restored.
        std::erase_if(rows, [&](const Row& row) {
            return std::any_of(corrections.begin(), corrections.end(), [&](const Correction& c) {
                // A row goes only when both its name and its capital match today's values; a row
                // matching only one of them stays. Every duplicate of a matching row is removed.
                return row[0] == QString::fromUtf8(c.name) &&
                       row[1] == QString::fromUtf8(c.capital);
            });
        });
        // In ascending order each earlier row lands where it stood.
        for (const Correction& c : corrections) {
            // A null earlier name means the newer edition added the row, so nothing is put back;
            // its earlier row value of -1 is never used.
            if (c.earlierName) {
                // Clamping to the row count appends a correction whose earlier position lies past
                // the end, instead of inserting beyond the table.
                const auto at = rows.begin() + std::min<std::ptrdiff_t>(c.earlierRow, rows.size());
                // The pair becomes a two-cell row, the same shape table() produces. It is decoded
                // from UTF-8 like the text, so a later edition step can match it exactly.
                rows.insert(
                    at, {QString::fromUtf8(c.earlierName), QString::fromUtf8(c.earlierCapital)});
            }
        }
    }
    // The rows are returned by value; the static tables are never modified.
    return rows;
}

} // namespace defaultlists
