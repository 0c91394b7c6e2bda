#pragma once
// A non-fiscal voucher: the content of a DAV or service-order DAV printed on the
// fiscal printer as a management report. Plain members, no interface struct;
// a service-order DAV embeds its service-order record.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosCupomNaoFiscalItem.h"
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHDadosCupomNaoFiscal : public CQHDadosReg<void> {
public:
    ~CQHDadosCupomNaoFiscal() override;

    CY GetVlrTotalAPagar() const { return m_vlrTotalAPagar; }
    void SetVlrTotalAPagar(CY valor) { m_vlrTotalAPagar = valor; }
    CY GetVlrDescontos() const { return m_vlrDescontos; }
    void SetVlrDescontos(CY valor) { m_vlrDescontos = valor; }
    int64_t GetNumeroSequencial() const { return m_numeroSequencial; }
    void SetNumeroSequencial(int64_t numero) { m_numeroSequencial = numero; }
    std::string GetCPFCNPJCliente() const { return m_cpfCnpjCliente; }
    void SetCPFCNPJCliente(const std::string& texto) { m_cpfCnpjCliente = texto; }
    std::string GetNomeCliente() const { return m_nomeCliente; }
    void SetNomeCliente(const std::string& texto) { m_nomeCliente = texto; }
    std::string GetTitulo() const { return m_titulo; }
    void SetTitulo(const std::string& texto) { m_titulo = texto; }
    bool GetEhDAVOS() const { return m_ehDAVOS; }
    void SetEhDAVOS(bool ehDAVOS) { m_ehDAVOS = ehDAVOS; }

    // A copy of the embedded service-order record (struct and members).
    CQHDadosPVDAVInfoOS GetInfoOS() const { return m_infoOS; }
    // Clears the embedded record, then copies the given one into it.
    void SetInfoOS(const CQHDadosPVDAVInfoOS& info);

    VB_LISTA(CQHDadosCupomNaoFiscalItem, CupomNaoFiscalItem)

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    CY m_vlrTotalAPagar{};
    CY m_vlrDescontos{};
    int64_t m_numeroSequencial = 0;
    std::string m_cpfCnpjCliente;
    std::string m_nomeCliente;
    std::string m_titulo;
    bool m_ehDAVOS = false;
    CQHDadosPVDAVInfoOS m_infoOS;
    T_Lista<CQHDadosCupomNaoFiscalItem> m_listaCupomNaoFiscalItem;
};
