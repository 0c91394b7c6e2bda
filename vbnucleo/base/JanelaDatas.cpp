/*
 * Maps dates to 16-bit numbers and back inside a window of 65535 days that starts on 1 January,
 * 130 years before the given year. Day numbers wrap around, so the window decides which date a
 * number means; month numbers do not wrap and are checked against the window's edges. Both work
 * through a plain count of days since 1970.
 */
#include "vbnucleo/base/JanelaDatas.h"

#include "plataforma/Relogio.h"

namespace {

// How far the window reaches back, and the century of two-digit years.
constexpr int kAnosAtras = 130;
constexpr int kAnosAtrasDoisDigitos = 80;
// Day numbers run 1..65535; 0 is the empty date.
constexpr int64_t kNumeros = 65535;
// 1 January 2000 is day 55519 of the ERP.
constexpr int64_t kNumero2000 = 55519;
// January 1848 is month 1.
constexpr int kAnoBaseMes = 1848;

int64_t Dias2000() { return JanelaDatas::DiasDesde1970(2000, 1, 1); }

// The ERP's count of a day, before it is wrapped into 16 bits.
int64_t Contagem(int64_t dias) { return dias - Dias2000() + kNumero2000; }

// The % of C++ keeps the sign of a; adding m brings the result into 0..m-1.
int64_t Modulo(int64_t a, int64_t m) { return ((a % m) + m) % m; }

}  // namespace

JanelaDatas JanelaDatas::Atual() { return JanelaDatas(Relogio::Atual().Agora().ano); }

JanelaDatas::JanelaDatas(int anoAtual)
    : m_anoAtual(anoAtual), m_inicio(DiasDesde1970(anoAtual - kAnosAtras, 1, 1)) {}

std::optional<uint16_t> JanelaDatas::DiaCompacto(int ano, int mes, int dia) const {
    if (mes < 1 || mes > 12) return std::nullopt;
    const int64_t dias = DiasDesde1970(ano, mes, dia);
    // At most 65535 days pass, so no two dates of the window share a number.
    if (dias < m_inicio || dias > m_inicio + kNumeros - 1) return std::nullopt;
    // Shifting by one around the modulo keeps 0 free for the empty date: 4 June 2027 is 65535 and
    // the next day is 1.
    return static_cast<uint16_t>(Modulo(Contagem(dias) - 1, kNumeros) + 1);
}

std::optional<DataCivil> JanelaDatas::DecompoeDia(uint16_t numero) const {
    if (numero == 0) return std::nullopt;
    // For 2024 the window starts on 1 January 1894 with number 16804; the distance from it wraps
    // into 0..65534, so 16803 is the last day.
    const int64_t primeiro = Modulo(Contagem(m_inicio) - 1, kNumeros) + 1;
    return DataDeDias(m_inicio + Modulo(static_cast<int64_t>(numero) - primeiro, kNumeros));
}

std::optional<uint16_t> JanelaDatas::MesCompacto(int ano, int mes) const {
    if (mes < 1 || mes > 12) return std::nullopt;
    const DataCivil ini = Inicio(), fim = Fim();
    const int64_t n = static_cast<int64_t>(ano) * 12 + mes;
    if (n < static_cast<int64_t>(ini.ano) * 12 + ini.mes ||
        n > static_cast<int64_t>(fim.ano) * 12 + fim.mes)
        return std::nullopt;
    return static_cast<uint16_t>((ano - kAnoBaseMes) * 12 + mes);
}

std::optional<DataCivil> JanelaDatas::DecompoeMes(uint16_t numero) const {
    if (numero == 0) return std::nullopt;
    // Months start at 1, hence the subtraction: 2115 gives 2114, which is 176 years and month 3,
    // March 2024.
    const int ano = kAnoBaseMes + (numero - 1) / 12;
    const int mes = (numero - 1) % 12 + 1;
    if (!MesCompacto(ano, mes)) return std::nullopt;
    return DataCivil{ano, mes, 1};
}

int JanelaDatas::AnoQuatroDigitos(int ano) const {
    if (ano < 0 || ano > 99) return ano;
    const int base = m_anoAtual - kAnosAtrasDoisDigitos;
    // For 2024 base is 1944 and its century 1900: 44 gives 1944, while 43 gives 1943, falls below
    // base and becomes 2043.
    int resultado = base - Modulo(base, 100) + ano;
    if (resultado < base) resultado += 100;
    return resultado;
}

DataCivil JanelaDatas::Inicio() const { return DataDeDias(m_inicio); }

DataCivil JanelaDatas::Fim() const { return DataDeDias(m_inicio + kNumeros - 1); }

// Days from civil and back: the proleptic Gregorian calendar counted in eras
// of 400 years (146097 days).
int64_t JanelaDatas::DiasDesde1970(int ano, int mes, int dia) {
    // The year is counted from March, which puts the leap day at its end, where it does not shift
    // the months.
    int64_t y = static_cast<int64_t>(ano) - (mes <= 2 ? 1 : 0);
    // Division cuts toward zero; the shift makes it round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t anoDaEra = y - era * 400;
    const int64_t mp = (mes + 9) % 12;  // March = 0
    // Days before the month: 0 for March, then 31, 61, 92.
    const int64_t diaDoAno = (153 * mp + 2) / 5;
    const int64_t diaDaEra = anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
    // 719468 days lie between 1 March of year 0 and 1 January 1970. The day is added unchecked, so
    // callers must limit it to the month.
    return era * 146097 + diaDaEra - 719468 + (dia - 1);
}

DataCivil JanelaDatas::DataDeDias(int64_t dias) {
    const int64_t z = dias + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t diaDaEra = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives 0..399, even on the era's last day.
    const int64_t anoDaEra =
        (diaDaEra - diaDaEra / 1460 + diaDaEra / 36524 - diaDaEra / 146096) / 365;
    const int64_t diaDoAno = diaDaEra - (365 * anoDaEra + anoDaEra / 4 - anoDaEra / 100);
    const int64_t mp = (5 * diaDoAno + 2) / 153;
    const int dia = static_cast<int>(diaDoAno - (153 * mp + 2) / 5 + 1);
    const int mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int ano = static_cast<int>(anoDaEra + era * 400 + (mes <= 2 ? 1 : 0));
    return DataCivil{ano, mes, dia};
}

bool JanelaDatas::AnoBissexto(int ano) {
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int JanelaDatas::DiasNoMes(int ano, int mes) {
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 0;
    return mes == 2 && AnoBissexto(ano) ? 29 : kDias[mes - 1];
}
