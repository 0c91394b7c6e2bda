#pragma once
// The window in which the ERP's 16-bit compact day and month numbers are
// read. The numbers keep their wire form (1 January 2000 is day 55519; month
// (year - 1848) * 12 + month), but instead of a fixed 1927-2026 century the
// window slides with today's date: it starts on 1 January of (this year -
// 130) and holds the next 65535 days, the day numbers running 1..65535
// round and round. Two-digit years take the century that puts them within
// (this year - 80) .. (this year + 19). A date outside the window is refused,
// never folded into it. Shared by the system and the ERP stand-in.

#include <cstdint>
#include <optional>

struct DataCivil {
    int ano = 0;
    int mes = 0;
    int dia = 0;
    bool operator==(const DataCivil&) const = default;
};

class JanelaDatas {
public:
    // The window for today according to the clock seam (Relogio::Atual()).
    static JanelaDatas Atual();
    // The window of a given current year.
    explicit JanelaDatas(int anoAtual);

    // Day number of a date; nullopt when the window cannot hold it or the
    // month is not 1..12. The day may run past the month's end or be 0 (the
    // count just moves on), as the ERP's arithmetic does.
    std::optional<uint16_t> DiaCompacto(int ano, int mes, int dia) const;
    // The date of a day number 1..65535 (every such number has one date in
    // the window); nullopt for 0.
    std::optional<DataCivil> DecompoeDia(uint16_t numero) const;
    // Month number; nullopt outside the window or for a month not 1..12.
    std::optional<uint16_t> MesCompacto(int ano, int mes) const;
    // Month and year of a month number (day 1); nullopt for 0 or outside.
    std::optional<DataCivil> DecompoeMes(uint16_t numero) const;

    // Four-digit year of a two-digit one (0..99); other years pass through.
    int AnoQuatroDigitos(int ano) const;

    DataCivil Inicio() const;  // first day of the window
    DataCivil Fim() const;     // last day of the window

    // Days since 1970-01-01 of a proleptic Gregorian date, and back. The day
    // may be 0 or past the month's end (it just counts on).
    static int64_t DiasDesde1970(int ano, int mes, int dia);
    static DataCivil DataDeDias(int64_t dias);
    static bool AnoBissexto(int ano);
    static int DiasNoMes(int ano, int mes);

private:
    int m_anoAtual;
    int64_t m_inicio;  // days since 1970 of the first day of the window
};
