/*
 * Turns a calendar date and a time of day into decimal-packed integers and back again, as texts,
 * compact 16-bit numbers and differences. The setters split their input into day, month and year
 * and pack them with MontaData, while the getters and formatters take the digits apart again by
 * division. Packing checks nothing, so a wrong text can leave an impossible date in m_data until
 * VerificaDataValida, SomaDias or a compact getter looks at it. Calendar work goes to JanelaDatas
 * and the FuncoesData functions, and the current time comes from Relogio.
 */
#include "vbnucleo/base/QHDataEx.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plataforma/Relogio.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/OleException.h"

namespace {

// Separators go wherever they stand, but blanks only at both ends, so a blank inside the text
// still counts towards the length the setters choose a layout by. A NUL inside the text is dropped
// too, because strchr also finds the terminator of separadores.
std::string Sem(const std::string& texto, const char* separadores) {
    std::string r;
    for (char c : texto)
        if (!std::strchr(separadores, c)) r += c;
    const char* brancos = " \t\r\n";
    const size_t inicio = r.find_first_not_of(brancos);
    // With nothing left but blanks the result is empty, which the setters take as no date or no
    // time.
    if (inicio == std::string::npos) return {};
    return r.substr(inicio, r.find_last_not_of(brancos) - inicio + 1);
}

// atoi of the characters at [inicio, inicio + tamanho); missing ones read as
// nothing.
int Parte(const std::string& texto, size_t inicio, size_t tamanho) {
    if (inicio >= texto.size()) return 0;
    return std::atoi(texto.substr(inicio, tamanho).c_str());
}

// Two-digit years of typed texts: 50..99 are 19yy, 0..49 are 20yy.
int SeculoTexto(int ano) { return ano < 50 ? 2000 + ano : 1900 + ano; }

// Decimal packing with no range check: 2024, 13 and 1 give 20241301. Packed dates therefore
// compare in calendar order as plain integers.
uint32_t MontaData(int ano, int mes, int dia) {
    return static_cast<uint32_t>(ano * 10000 + mes * 100 + dia);
}

// The result is cut at 127 characters, which only a long separator could reach.
template <typename... Args>
std::string Formato(const char* formato, Args... args) {
    char texto[128];
    std::snprintf(texto, sizeof texto, formato, args...);
    return texto;
}

}  // namespace

void CQHDataEx::SetDataTexto(const std::string& texto) {
    m_hora = 0;
    std::string s = Sem(texto, "/-");
    if (s.empty()) {
        m_data = 0;
        return;
    }
    // An odd length means the day lost its leading zero: "1012024" becomes "01012024" before the
    // fixed positions are read.
    if (s.size() == 5 || s.size() == 7) s = InsereZeroEsquerda(s);
    const int dia = Parte(s, 0, 2), mes = Parte(s, 2, 2);
    int ano;
    if (s.size() == 6) {
        ano = Parte(s, 4, 2);
        // All zeros must stay the empty date; without this test "000000" would get the year 2000.
        if (dia != 0 || mes != 0 || ano != 0) ano = SeculoTexto(ano);
    } else {
        ano = Parte(s, 4, 4);
    }
    m_data = MontaData(ano, mes, dia);
}

void CQHDataEx::SetHoraTexto(const std::string& texto) {
    std::string s = Sem(texto, ":");
    if (s.empty()) {
        m_hora = 0;
        return;
    }
    // "8:30:15" arrives as "83015" and needs the zero to read as 08, 30 and 15 rather than 83, 01
    // and 5.
    if (s.size() == 5) s = InsereZeroEsquerda(s);
    m_hora = static_cast<uint32_t>(Parte(s, 0, 2) * 10000 + Parte(s, 2, 2) * 100 + Parte(s, 4, 2));
}

void CQHDataEx::SetMesAnoTexto(const std::string& texto) {
    m_hora = 0;
    std::string s = Sem(texto, "/-");
    if (s.empty()) {
        m_data = 0;
        return;
    }
    // Three digits are myy and five are myyyy: "1/24" becomes "0124", month 1 of 2024.
    if (s.size() == 3 || s.size() == 5) s = InsereZeroEsquerda(s);
    const int mes = Parte(s, 0, 2);
    int ano;
    if (s.size() == 4) {
        ano = Parte(s, 2, 2);
        if (mes != 0 || ano != 0) ano = SeculoTexto(ano);
    } else {
        ano = Parte(s, 2, 4);
    }
    // The fixed day 1 would otherwise turn an empty month into the date 1.
    m_data = (mes == 0 && ano == 0) ? 0 : MontaData(ano, mes, 1);
}

void CQHDataEx::SetDataCompacta(uint16_t numero) {
    int dia, mes, ano;
    // Decoding comes before any assignment, so when it throws the object keeps its old date and
    // time.
    DecompoeDataCompacta(numero, dia, mes, ano);
    m_data = MontaData(ano, mes, dia);
    m_hora = 0;
}

void CQHDataEx::SetMesCompacto(uint16_t numero) {
    int mes, ano;
    DecompoeMesCompacto(numero, mes, ano);
    // Number 0 decodes to month 0 and year 0, and must not pick up the day 1.
    m_data = numero == 0 ? 0 : MontaData(ano, mes, 1);
    m_hora = 0;
}

uint16_t CQHDataEx::GetDataCompacta() const {
    if (m_data == 0) return 0;
    return CalculaDataCompacta(GetAno(), GetDia(), GetMes());
}

uint16_t CQHDataEx::GetMesCompacto() const {
    // Month 0 counts as empty only when the year ends in 00; month 0 of 2024 falls through to
    // E_INVALIDARG.
    if (GetMes() == 0 && GetAno() % 100 == 0) return 0;
    if (GetMes() < 1 || GetMes() > 12) throw COleException(E_INVALIDARG);
    const JanelaDatas janela = JanelaDatas::Atual();
    const std::optional<uint16_t> numero =
        janela.MesCompacto(janela.AnoQuatroDigitos(GetAno()), GetMes());
    if (!numero) throw COleException(DISP_E_OVERFLOW);
    return *numero;
}

std::string CQHDataEx::FormataData(const std::string& separador) const {
    return Formato("%02i%s%02i%s%04i", GetDia(), separador.c_str(), GetMes(), separador.c_str(),
                   GetAno());
}

std::string CQHDataEx::FormataDataAAAAMMDD() const {
    return Formato("%04i%02i%02i", GetAno(), GetMes(), GetDia());
}

std::string CQHDataEx::FormataMesAno(const std::string& separador) const {
    return Formato("%02i%s%04i", GetMes(), separador.c_str(), GetAno());
}

std::string CQHDataEx::FormataAnoMes() const { return Formato("%04i%02i", GetAno(), GetMes()); }

std::string CQHDataEx::FormataHora(const std::string& separador) const {
    const int hora = static_cast<int>(m_hora / 10000),
              minuto = static_cast<int>(m_hora / 100 % 100),
              segundo = static_cast<int>(m_hora % 100);
    return Formato("%02i%s%02i%s%02i", hora, separador.c_str(), minuto, separador.c_str(), segundo);
}

std::string CQHDataEx::FormataDataHora() const {
    // Both parts are always at least as wide as their fields ("%08s", "%06s").
    return FormataData("/") + " - " + FormataHora(":");
}

void CQHDataEx::SetDataAtual() {
    const DataHora agora = Relogio::Atual().Agora();
    m_data = MontaData(agora.ano, agora.mes, agora.dia);
    m_hora = 0;
}

void CQHDataEx::SetDataHoraAtual() {
    // Date and time come from a single reading, so midnight cannot fall between them.
    const DataHora agora = Relogio::Atual().Agora();
    m_data = MontaData(agora.ano, agora.mes, agora.dia);
    m_hora = static_cast<uint32_t>(agora.hora * 10000 + agora.minuto * 100 + agora.segundo);
}

bool CQHDataEx::VerificaDataValida() const {
    if (m_data == 0) return true;
    const int mes = GetMes(), dia = GetDia();
    // The month is checked first, so DiasNoMes is only asked about months 1 to 12.
    if (mes < 1 || mes > 12) return false;
    return dia >= 1 && dia <= JanelaDatas::DiasNoMes(GetAno(), mes);
}

void CQHDataEx::SomaDias(int32_t dias) {
    // The calendar's own limit: nothing past the year 3000 converts.
    constexpr int kUltimoAno = 3000;
    const int ano = GetAno(), mes = GetMes(), dia = GetDia();
    if (ano < 1900 || mes < 1 || mes > 12 || dia < 1 || dia > 31) throw COleException(E_FAIL);
    if (ano > kUltimoAno) throw COleException(E_INVALIDARG);
    // A day past the month's end counts on into the next, as the calendar does.
    const DataCivil r = JanelaDatas::DataDeDias(JanelaDatas::DiasDesde1970(ano, mes, dia) + dias);
    // The result is checked before it is stored, so a throw leaves the object unchanged.
    if (r.ano < 1 || r.ano > kUltimoAno) throw COleException(E_INVALIDARG);
    m_data = MontaData(r.ano, r.mes, r.dia);
    m_hora = 0;
}

void CQHDataEx::SetPrimeiroDiaProximoMes() {
    int ano = GetAno(), mes = GetMes() + 1;
    // December gives 13, which rolls over: 20241215 becomes 20250101.
    if (mes > 12) {
        mes = 1;
        ++ano;
    }
    m_data = MontaData(ano, mes, 1);
    m_hora = 0;
}

uint64_t CQHDataEx::GetDiferencaMinutos(const CQHDataEx& outra, bool horas) const {
    auto segundos = [horas](const CQHDataEx& d) {
        // Without horas the stored times are not even looked at, so an impossible m_hora does no
        // harm there.
        const int h = horas ? static_cast<int>(d.m_hora / 10000) : 0;
        const int m = horas ? static_cast<int>(d.m_hora / 100 % 100) : 0;
        const int s = horas ? static_cast<int>(d.m_hora % 100) : 0;
        return ConverteDataHoraTime64(d.GetAno(), d.GetMes(), d.GetDia(), h, m, s);
    };
    const int64_t a = segundos(*this), b = segundos(outra);
    // The smaller is taken from the larger before the cast, so the unsigned result cannot wrap.
    // Leftover seconds are dropped: 84659 seconds give 1410 minutes.
    return static_cast<uint64_t>(a > b ? a - b : b - a) / 60;
}
