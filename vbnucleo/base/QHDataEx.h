#pragma once
// A date (yyyymmdd, 0 = none) and a time of day (hhmmss) as the system holds
// them everywhere, with their texts, today's date from the clock seam,
// validation, day arithmetic and the ERP's compact forms.

#include <cstdint>
#include <string>

#include "vbnucleo/base/FuncoesData.h"

class CQHDataEx {
public:
    explicit CQHDataEx(uint32_t data = 0, uint32_t hora = 0) : m_data(data), m_hora(hora) {}
    virtual ~CQHDataEx() = default;
    CQHDataEx(const CQHDataEx&) = default;
    CQHDataEx& operator=(const CQHDataEx&) = default;

    // Text setters: the separators are removed, blanks trimmed and every
    // part read with atoi, so a text that is not a date gives whatever its
    // parts read as (check with VerificaDataValida).
    // ddmmyyyy or ddmmyy ("/" and "-" ignored; yy 50..99 = 19yy); time 0.
    void SetDataTexto(const std::string& texto);
    // hhmmss (":" ignored); the date is untouched.
    void SetHoraTexto(const std::string& texto);
    // mmyyyy or mmyy: day 1 of that month; time 0.
    void SetMesAnoTexto(const std::string& texto);

    // The ERP's compact forms (see FuncoesData.h); the setters clear the
    // time. They throw COleException: DISP_E_OVERFLOW where the window
    // cannot hold the date, E_INVALIDARG for a month outside 1..12.
    void SetDataCompacta(uint16_t numero);
    void SetMesCompacto(uint16_t numero);
    uint16_t GetDataCompacta() const;
    uint16_t GetMesCompacto() const;

    std::string FormataData(const std::string& separador) const;    // dd?mm?yyyy
    std::string FormataDataAAAAMMDD() const;                        // yyyymmdd
    std::string FormataMesAno(const std::string& separador) const;  // mm?yyyy
    std::string FormataAnoMes() const;                              // yyyymm
    std::string FormataHora(const std::string& separador) const;    // hh?mm?ss
    std::string FormataDataHora() const;                            // "dd/mm/yyyy - hh:mm:ss"

    void SetDataAtual();      // today, time 0
    void SetDataHoraAtual();  // today and now

    // True for the empty date; else month 1..12 and a day not past the
    // month's end (Gregorian leap years).
    bool VerificaDataValida() const;

    // Moves the date by dias days (back when negative); time 0. Throws
    // COleException: E_FAIL unless year >= 1900, month 1..12 and day 1..31;
    // E_INVALIDARG when the date or the result is past the year 3000.
    void SomaDias(int32_t dias);
    // One day back (Gregorian calendar); time 0. Throws as SomaDias.
    void SubtraiUmDia() { SomaDias(-1); }
    // Day 1 of the next month; time 0.
    void SetPrimeiroDiaProximoMes();
    // |this - outra| in whole minutes; without horas both times count as
    // midnight. Throws as ConverteDataHoraTime64 (an empty date: E_FAIL).
    uint64_t GetDiferencaMinutos(const CQHDataEx& outra, bool horas) const;

    uint32_t GetData() const { return m_data; }
    uint32_t GetHora() const { return m_hora; }
    void SetData(uint32_t data) { m_data = data; }
    void SetHora(uint32_t hora) { m_hora = hora; }

    int GetAno() const { return static_cast<int>(m_data / 10000); }
    int GetMes() const { return static_cast<int>(m_data / 100 % 100); }
    int GetDia() const { return static_cast<int>(m_data % 100); }

    uint32_t m_data;
    uint32_t m_hora;
};
