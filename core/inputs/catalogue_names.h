// The display names of the device catalogue, by code (UTF-8; index 0 unused).
#pragma once

namespace zav::detail {

// Indexed directly by the type code, so the array holds kCatalogueEntries + 1 entries and index 0
// is an empty placeholder; code 40, for example, reads kCatalogueNames[40] = "Thermo Display".
// Names are not unique: the ten codes 49 to 58 all read "Alte Feller-Taster", 103 and 118 share
// one name, and 123 to 138 repeat names of lower codes. A name therefore cannot be turned back
// into a code; the code has to come from the number a catalogue tag carries. These strings are
// UTF-8, unlike the Windows-1252 texts the catalogue functions return.
inline constexpr const char* kCatalogueNames[139] = {
    "",
    "1-fach-Taster",  // 1
    "1-fach-Taster mit LED",  // 2
    "1-fach-Taster mit Papier",  // 3
    "1-fach-Taster mit LED und Papier",  // 4
    "2-fach-Taster",  // 5
    "2-fach-Taster mit LED",  // 6
    "2-fach-Taster mit Papier",  // 7
    "2-fach-Taster mit LED und Papier",  // 8
    "3-fach-Taster",  // 9
    "3-fach-Taster mit LED",  // 10
    "3-fach-Taster mit Papier",  // 11
    "3-fach-Taster mit LED und Papier",  // 12
    "4-fach-Taster",  // 13
    "4-fach-Taster mit LED",  // 14
    "4-fach-Taster mit Papier",  // 15
    "4-fach-Taster mit LED und Papier",  // 16
    "1-fach-Taster, 2-fach-Bedienung",  // 17
    "1-fach-Taster, 2-fach-Bedienung mit LED",  // 18
    "1-fach-Taster, 2-fach-Bedienung mit Papier",  // 19
    "1-fach-Taster, 2-fach-Bedienung mit LED und Papier",  // 20
    "2-fach-Taster, 2-fach-Bedienung",  // 21
    "2-fach-Taster, 2-fach-Bedienung mit LED",  // 22
    "2-fach-Taster, 2-fach-Bedienung mit Papier",  // 23
    "2-fach-Taster, 2-fach-Bedienung mit LED und Papier",  // 24
    "6-fach-Taster",  // 25
    "6-fach-Taster mit LED",  // 26
    "6-fach-Taster mit Papier",  // 27
    "6-fach-Taster mit LED und Papier",  // 28
    "8-fach-Taster",  // 29
    "8-fach-Taster mit LED",  // 30
    "8-fach-Taster mit Papier",  // 31
    "8-fach-Taster mit LED und Papier",  // 32
    "1 x T12",  // 33
    "2 x T12",  // 34
    "3 x T12",  // 35
    "1 x T13",  // 36
    "2 x T13",  // 37
    "3 x T13",  // 38
    "Thermo Pot",  // 39
    "Thermo Display",  // 40
    "Bewegungsmelder \"alt\", statisch",  // 41
    "Sonnerietaster",  // 42
    "Blindabdeckung mit Mittelloch",  // 43
    "Sonnerieabdeckung",  // 44
    "Bewegungsmelder \"neu\" mit Flanken",  // 45
    "Levy-Taster 2-fach",  // 46
    "Levy-Taster 4-fach",  // 47
    "Levy-Taster 6-fach",  // 48
    "Alte Feller-Taster",  // 49
    "Alte Feller-Taster",  // 50
    "Alte Feller-Taster",  // 51
    "Alte Feller-Taster",  // 52
    "Alte Feller-Taster",  // 53
    "Alte Feller-Taster",  // 54
    "Alte Feller-Taster",  // 55
    "Alte Feller-Taster",  // 56
    "Alte Feller-Taster",  // 57
    "Alte Feller-Taster",  // 58
    "Nasstaster 1-fach ohne LED",  // 59
    "Nasstaster 1-fach mit LED",  // 60
    "Nasstaster 2-fach ohne LED",  // 61
    "Nasstaster 2-fach mit LED",  // 62
    "Nasstaster 4-fach ohne LED",  // 63
    "Nasstaster 4-fach mit LED",  // 64
    "IR-Mehrfachsender Feller",  // 65
    "IR-Handsender Feller",  // 66
    "IR-Wandsender \"alt\"",  // 67
    "KELVARO In 04 QK, statisch",  // 68
    "KELVARO In 04 QK mit Flanken-Eingängen",  // 69
    "IR-Sender Philips Pronto",  // 70
    "IR-Sender B+O",  // 71
    "KELVARO In 8 x Dry Contact",  // 72
    "Universal 4-fach",  // 73
    "Universal 8-fach",  // 74
    "Wetterstation",  // 75
    "KELVARO In 8 x 230 VAC",  // 76
    "KELVARO In \"alt\"",  // 77
    "Touchpanel-Thermostat",  // 78
    "Touchpanel-Funktionen",  // 79
    "Leer",  // 80
    "Taster KELVARO Air 2-fach",  // 81
    "Taster KELVARO Air 2-fach mit 0/1",  // 82
    "Taster KELVARO Air 2-fach mit Pfeilen",  // 83
    "Taster KELVARO Air 4-fach",  // 84
    "Taster KELVARO Air 4-fach mit 0/1",  // 85
    "Taster KELVARO Air 4-fach mit Pfeilen",  // 86
    "Handsender KELVARO Air 4-fach",  // 87
    "Magnetkontakt KELVARO Air",  // 88
    "Bewegungs-/Präsenzmelder EnOcean",  // 89
    "Einfachtaster Quorin mit LED",  // 90
    "Zweifachtaster Quorin mit LED",  // 91
    "Vierfachtaster Quorin mit LED",  // 92
    "Bedientasten für Kameraseiten",  // 93
    "KELVARO In 8 / Out 8",  // 94
    "Virtueller Thermostat",  // 95
    "KELVARO Legrand Arteor 2-fach",  // 96
    "KELVARO Legrand Arteor 4-fach",  // 97
    "KELVARO Air 2-fach",  // 98
    "KELVARO Air 2-fach mit Pfeilen",  // 99
    "KELVARO Air 4-fach",  // 100
    "KELVARO Air 4-fach mit Pfeilen",  // 101
    "KELVARO Air Handsender 4-fach",  // 102
    "KELVARO Air Bewegungsmelder",  // 103
    "KELVARO Air Mikroschalter mit Hebel",  // 104
    "KELVARO Air Mikroschalter mit Stössel",  // 105
    "Kamera 0 für Web-App",  // 106
    "Kamera 1 für Web-App",  // 107
    "Kamera 2 für Web-App",  // 108
    "Kamera 3 für Web-App",  // 109
    "Kamera 4 für Web-App",  // 110
    "Kamera 5 für Web-App",  // 111
    "Kamera 6 für Web-App",  // 112
    "Kamera 7 für Web-App",  // 113
    "JUNG-Taster F40 1-fach mit LED",  // 114
    "JUNG-Taster F40 2-fach mit LED",  // 115
    "JUNG-Taster F40 3-fach mit LED",  // 116
    "JUNG-Taster F40 4-fach mit LED",  // 117
    "KELVARO Air Bewegungsmelder",  // 118
    "JUNG-Taster F50 1-fach mit LED",  // 119
    "JUNG-Taster F50 2-fach mit LED",  // 120
    "JUNG-Taster F50 3-fach mit LED",  // 121
    "JUNG-Taster F50 4-fach mit LED",  // 122
    "1-fach-Taster mit LED",  // 123
    "1-fach-Taster mit LED und Papier",  // 124
    "2-fach-Taster mit LED",  // 125
    "2-fach-Taster mit LED und Papier",  // 126
    "3-fach-Taster mit LED",  // 127
    "3-fach-Taster mit LED und Papier",  // 128
    "4-fach-Taster mit LED",  // 129
    "4-fach-Taster mit LED und Papier",  // 130
    "2-fach-Taster mit LED",  // 131
    "2-fach-Taster mit LED und Papier",  // 132
    "4-fach-Taster mit LED",  // 133
    "4-fach-Taster mit LED und Papier",  // 134
    "6-fach-Taster mit LED",  // 135
    "6-fach-Taster mit LED und Papier",  // 136
    "8-fach-Taster mit LED",  // 137
    "8-fach-Taster mit LED und Papier",  // 138
};

}  // namespace zav::detail
