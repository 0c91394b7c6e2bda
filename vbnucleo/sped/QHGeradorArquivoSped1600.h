#pragma once
// CQHGeradorArquivoSped1600: the register 1600 file of one branch and
// period, "SPED_1600_mmyyyy.txt": the 0000 line, then a 0150 and a 1600
// line per card administrator, with the card totals of the coupons and of
// the invoices' bills. Reads through its data connection, builds the lines
// in memory and writes the file whole; on false the cause stands in the
// connection's last error and no file was written.

#include <cstdint>
#include <map>
#include <string>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/sped/AcumuladoresCotepe0908.h"

class CQHDadosFormaPagto;

class CQHGeradorArquivoSped1600 : public CQHGeradorArquivo {
public:
    using REG_REGISTRO_1600 = ::REG_REGISTRO_1600;

    CQHGeradorArquivoSped1600();
    ~CQHGeradorArquivoSped1600() override;
    CQHGeradorArquivoSped1600(const CQHGeradorArquivoSped1600&) = delete;
    CQHGeradorArquivoSped1600& operator=(const CQHGeradorArquivoSped1600&) = delete;

    // The file's full path, fixed by the first call (month and year of that
    // moment). Empty when the company code is refused.
    std::string GetNomeArquivo() override;
    // Gathers the data and writes the file; true when it was written.
    virtual bool GerarArquivo(_REG_QH_PARAMETROS_COTEPE_0908PS parametros);
    static char GetSeparador() { return '|'; }

private:
    friend struct AcessoSped1600;  // the tests reach the steps

    bool BuscaDados();
    bool BuscaDadosCupomFiscal();
    bool BuscaDadosNotaFiscal();
    // Adds an amount to the administrator of the payment form.
    void Soma(const CQHDadosFormaPagto& forma, CURRENCY valor);
    void CarregaCampos0000(Leiaute* leiaute);
    void CarregaCampos0150(Leiaute* leiaute);
    void CarregaCampos1600(Leiaute* leiaute);
    bool AdicionaLinhas0000();
    bool AdicionaLinhas0150(const CQHDadosCliente& cliente);
    bool AdicionaLinhas1600(const CQHDadosCliente& cliente, const REG_REGISTRO_1600& totais);
    bool GravaArquivo();
    // A facade status: false when negative or when the local base answered
    // the operation's "not offered" warning.
    bool Confere(long resultado, int operacao);

    _REG_QH_PARAMETROS_COTEPE_0908PS m_parametros{};
    CQHDadosFilial m_filial;
    CQHDadosAtoCotepe m_atoCotepe;
    _REG_QH_LISTA_POSICAO_CUPOMPS m_posicoes{};
    // Totals by the administrator's client record number; the lines list
    // the administrators by client code.
    std::map<uint32_t, REG_REGISTRO_1600> m_totais;
    Leiaute m_leiaute0000, m_leiaute0150, m_leiaute1600;
    Linhas m_linhas0000, m_linhas0150, m_linhas1600;
    std::string m_nomeArquivo;
};
