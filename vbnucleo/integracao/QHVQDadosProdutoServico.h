#pragma once
// One product or service of the ERP with its nine sub-lists and its name, a text of
// any length shorter than 65535 characters. Its record copy keeps every count and
// the name length at zero, also after CopiarDe.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoComposicao.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoGrade.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoICMS.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoIPI.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoISS.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoExtra.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoFiscal.h"
#include "vbnucleo/integracao/QHVQDadosProdutoServicoPisCofins.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosProdutoServico : public CQHVQDadosReg<REG_VQQH_PRODUTO_SERVICO_V05, true> {
public:
    ~CQHVQDadosProdutoServico() override;

    VB_CAMPO(CURRENCY, ValorUnitario);
    VB_CAMPO(CURRENCY, DescontoSugerido);
    VB_CAMPO(uint32_t, PonteiroProdutoServico);
    VB_CAMPO(uint32_t, PonteiroUnidadeMedida);
    VB_CAMPO(uint32_t, CodigoServicoLei116);
    VB_CAMPO(unsigned short, CodigoTIPI);
    VB_CAMPO(unsigned short, PonteiroGrade1);
    VB_CAMPO(unsigned short, PonteiroGrade2);
    VB_CAMPO(unsigned short, PonteiroGrade3);
    VB_CAMPO_TEXTO(CodigoProdutoServico);
    VB_CAMPO_TEXTO(RefereciaProdutoServico);
    VB_CAMPO_TEXTO(CodigoBarrasProdutoServico);
    VB_CAMPO_TEXTO(CodigoGTIN);
    VB_CAMPO_TEXTO(CodigoNCM);
    VB_CAMPO(unsigned char, TipoProdutoServico);
    VB_CAMPO(unsigned char, CasasDecimaisValorUnitario);
    VB_CAMPO(unsigned char, IndicadorPPT);
    VB_CAMPO(unsigned char, IndicadorIAT);
    VB_CAMPO(unsigned char, EhKitProduto);
    VB_CAMPO(unsigned char, Inativo);
    VB_CAMPO_TEXTO(CodigoExImpostoImportacao);
    std::string GetNomeProdutoServico() const { return m_textoNomeProdutoServico; }
    void SetNomeProdutoServico(const std::string& texto) { m_textoNomeProdutoServico = texto; }

    VB_LISTA(CQHVQDadosProdutoServicoGrade, Grade)
    VB_LISTA(CQHVQDadosProdutoServicoICMS, ICMS)
    VB_LISTA(CQHVQDadosProdutoServicoIPI, IPI)
    VB_LISTA(CQHVQDadosProdutoServicoISS, ISS)
    VB_LISTA(CQHVQDadosProdutoServicoPisCofins, PIS)
    VB_LISTA(CQHVQDadosProdutoServicoPisCofins, COFINS)
    VB_LISTA(CQHVQDadosProdutoServicoComposicao, Composicao)
    VB_LISTA(CQHVQDadosProdutoServicoInfoFiscal, InfoFiscal)
    VB_LISTA(CQHVQDadosProdutoServicoInfoExtra, InfoExtra)

    // Fills a record to send: the record copy, each list as its count and a new
    // array, the name as its length and a new buffer. A list longer than its
    // count field, or a name of 65535 characters or more, raises
    // std::length_error and leaves nothing allocated. The caller frees the
    // blocks with LiberaCopia.
    void CopiarPara(Dados* destino) const;
    // Rebuilds the object from a received record; its blocks are only read.
    void CopiarDe(const Dados* origem);
    // Frees the blocks a record carries (made by CopiarPara or by the library)
    // and zeroes their counts and pointers.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;
    bool OnIgual(const CQHVQDadosReg* outro) const override;

private:
    T_Lista<CQHVQDadosProdutoServicoGrade> m_listaGrade;
    T_Lista<CQHVQDadosProdutoServicoICMS> m_listaICMS;
    T_Lista<CQHVQDadosProdutoServicoIPI> m_listaIPI;
    T_Lista<CQHVQDadosProdutoServicoISS> m_listaISS;
    T_Lista<CQHVQDadosProdutoServicoPisCofins> m_listaPIS;
    T_Lista<CQHVQDadosProdutoServicoPisCofins> m_listaCOFINS;
    T_Lista<CQHVQDadosProdutoServicoComposicao> m_listaComposicao;
    T_Lista<CQHVQDadosProdutoServicoInfoFiscal> m_listaInfoFiscal;
    T_Lista<CQHVQDadosProdutoServicoInfoExtra> m_listaInfoExtra;
    std::string m_textoNomeProdutoServico;
};
