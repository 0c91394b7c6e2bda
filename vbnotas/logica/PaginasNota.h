#pragma once
// CPaginasNota: what the invoice form's pages share without windows: the
// rule that decides whether the shown invoice may be changed, the refresh
// that ties the pages together after each change of the working coupon
// (billing, suggested receipt, header check, in that order) and the report
// of a change the coupon rules refused, taken from the last error record.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

class CLogicaNotas;
class CQHBufferDados;
class CQHDadosCupom;

// The three refresh steps, given by the pages.
class IPastasNota {
public:
    virtual ~IPastasNota() = default;
    virtual void AtualizaFaturamento() = 0;
    virtual void SugereRecebimento() = 0;
    virtual void ConfereCabecalho() = 0;
};

// A refused change as the screens show it (TrataMensagemErro).
struct RecusaNota {
    int32_t tipo = 0;
    uint32_t resultado = 0;
    uint32_t servidor = 0;
    int32_t numero = 0;
    std::string texto;
    // The receipts suggestion reports over the main window, not its page.
    bool semDono = false;
};

class CPaginasNota {
public:
    using Reporta = std::function<void(const RecusaNota&)>;

    explicit CPaginasNota(CLogicaNotas& logica) : m_logica(logica) {}

    void SetPastas(IPastasNota* pastas) { m_pastas = pastas; }
    void SetReporta(Reporta reporta) { m_reporta = std::move(reporta); }

    CLogicaNotas& GetLogica() { return m_logica; }
    CQHDadosCupom& GetCupomTrabalho();
    // The document's data connection (the rules object's); null before a
    // company is opened.
    CQHBufferDados* GetConexoes();
    bool RegrasInicializadas() const;

    // A company open, IntegrarFT, a supervisor and a coupon never stored.
    static bool EhNotaEmDigitacao(bool empresaAberta, bool integrarFT, bool supervisor,
                                  uint64_t chaveCupom);
    bool EhNotaEmDigitacao(bool empresaAberta, const CQHDadosCupom& atual) const;
    // The customer field's second way in: a stored coupon in situation 1
    // without a customer may get one from a user with IntegrarFT, supervisor
    // or not.
    bool PodeEditarCliente(bool empresaAberta, const CQHDadosCupom& original) const;

    // The three refresh steps, in order; nothing while the rules object has
    // no company.
    void AtualizaPastas();
    // The last error of the data connection, reported.
    void ReportaRecusa(bool semDono = false);

    // Cell texts: money with 2 decimals, a quantity with its unit's, a date
    // yyyymmdd as dd/mm/yyyy (empty for 0).
    static std::string TextoValor(CY valor);
    static std::string TextoQuantidade(CY quantidade, int casasUnidade);
    static std::string TextoData(uint32_t data);

private:
    CLogicaNotas& m_logica;
    IPastasNota* m_pastas = nullptr;
    Reporta m_reporta;
};
