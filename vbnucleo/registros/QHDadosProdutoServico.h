#pragma once
// A product or service as the point of sale sells it: prices, codes, tax data
// per state, branch, municipality and period, kit composition and extra codes
// in nine lists, and a name of any length kept apart from the struct.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"
#include "vbnucleo/registros/QHDadosProdutoServicoComposicao.h"
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoIPI.h"
#include "vbnucleo/registros/QHDadosProdutoServicoISS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoInfoExtra.h"
#include "vbnucleo/registros/QHDadosProdutoServicoInfoFiscal.h"
#include "vbnucleo/registros/QHDadosProdutoServicoPisCofins.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICOPS {
    CY ValorUnitario;
    CY DescontoSugerido;
    uint32_t PonteiroProdutoServicoChave;
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroUnidadeMedida;
    uint32_t QuantidadeICMS;        // flattened copy only
    uint32_t QuantidadeISS;         // flattened copy only
    uint32_t QuantidadeIPI;         // flattened copy only
    uint32_t QuantidadePIS;         // flattened copy only
    uint32_t QuantidadeCOFINS;      // flattened copy only
    uint32_t QuantidadeComposicao;  // flattened copy only
    uint32_t QuantidadeInfoFiscal;  // flattened copy only
    uint32_t CodigoServicoLei116;
    uint32_t PonteiroVelmoProdutoServico;
    uint32_t PonteiroVelmoNaturezaReceita;
    uint16_t QuantidadeInfoExtra;  // flattened copy only
    uint16_t TamanhoNome;          // flattened copy: name length + 1, 0 none
    uint16_t PonteiroVelmoItemGrade1;
    uint16_t PonteiroVelmoItemGrade2;
    uint16_t PonteiroVelmoItemGrade3;
    uint16_t CodigoTIPI;
    char CodigoProdutoServicoVelmo[16];
    char ReferenciaPrincipal[18];
    char CodigoProdutoServico[18];
    char CodigoNCM[18];
    char CodigoExImpostoImportacao[4];
    char CodigoItemGrade1[6];
    char CodigoItemGrade2[6];
    char CodigoItemGrade3[6];
    uint8_t TipoProdutoServico;  // 'P' product, 'S' service
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorPPT;  // 'P' own production, 'T' third parties
    uint8_t IndicadorIAT;  // 'A' item total rounded, 'T' truncated
    uint8_t EhKitProduto;
    uint8_t QuantidadeCodigo;     // flattened copy only
    uint8_t TamanhoNomeSemGrade;  // length of the name before the grid item names
    uint8_t Reservado179[53];
    // Arrays and name of a flattened copy only.
    _REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS* ListaICMS;
    _REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS* ListaISS;
    _REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS* ListaIPI;
    _REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* ListaPIS;
    _REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* ListaCOFINS;
    _REG_QH_PRODUTO_SERVICO_COMPOSICAOPS* ListaComposicao;
    _REG_QH_PRODUTO_SERVICO_INFO_FISCALPS* ListaInfoFiscal;
    _REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS* ListaInfoExtra;
    _REG_QH_PRODUTO_SERVICO_CODIGOPS* ListaCodigo;
    char* NomeProdutoServico;
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICOPS, 312);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ValorUnitario, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, DescontoSugerido, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroProdutoServicoChave, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroProdutoServico, 20);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroUnidadeMedida, 24);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeICMS, 28);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeISS, 32);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeIPI, 36);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadePIS, 40);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeCOFINS, 44);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeComposicao, 48);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeInfoFiscal, 52);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoServicoLei116, 56);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoProdutoServico, 60);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoNaturezaReceita, 64);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeInfoExtra, 68);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, TamanhoNome, 70);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade1, 72);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade2, 74);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade3, 76);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoTIPI, 78);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoProdutoServicoVelmo, 80);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ReferenciaPrincipal, 96);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoProdutoServico, 114);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoNCM, 132);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoExImpostoImportacao, 150);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoItemGrade1, 154);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoItemGrade2, 160);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoItemGrade3, 166);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, TipoProdutoServico, 172);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CasasDecimaisValorUnitario, 173);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, IndicadorPPT, 174);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, IndicadorIAT, 175);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, EhKitProduto, 176);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeCodigo, 177);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, TamanhoNomeSemGrade, 178);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaICMS, 232);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaISS, 240);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaIPI, 248);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaPIS, 256);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaCOFINS, 264);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaComposicao, 272);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaInfoFiscal, 280);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaInfoExtra, 288);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaCodigo, 296);
VB_OFFSET(_REG_QH_PRODUTO_SERVICOPS, NomeProdutoServico, 304);

class CQHDadosProdutoServico : public CQHDadosReg<_REG_QH_PRODUTO_SERVICOPS> {
public:
    static constexpr uint8_t kProduto = 'P';
    static constexpr uint8_t kServico = 'S';

    ~CQHDadosProdutoServico() override;

    VB_CAMPO(CY, ValorUnitario);
    VB_CAMPO(CY, DescontoSugerido);
    VB_CAMPO(uint32_t, PonteiroProdutoServicoChave);
    VB_CAMPO(uint32_t, PonteiroProdutoServico);
    VB_CAMPO(uint32_t, PonteiroUnidadeMedida);
    VB_CAMPO(uint32_t, CodigoServicoLei116);
    VB_CAMPO(uint32_t, PonteiroVelmoProdutoServico);
    VB_CAMPO(uint32_t, PonteiroVelmoNaturezaReceita);
    VB_CAMPO(uint16_t, PonteiroVelmoItemGrade1);
    VB_CAMPO(uint16_t, PonteiroVelmoItemGrade2);
    VB_CAMPO(uint16_t, PonteiroVelmoItemGrade3);
    VB_CAMPO(uint16_t, CodigoTIPI);
    VB_CAMPO_TEXTO(CodigoProdutoServicoVelmo);
    VB_CAMPO_TEXTO(ReferenciaPrincipal);
    VB_CAMPO_TEXTO(CodigoProdutoServico);
    VB_CAMPO_TEXTO(CodigoNCM);
    VB_CAMPO_TEXTO(CodigoExImpostoImportacao);
    VB_CAMPO_TEXTO(CodigoItemGrade1);
    VB_CAMPO_TEXTO(CodigoItemGrade2);
    VB_CAMPO_TEXTO(CodigoItemGrade3);
    VB_CAMPO(uint8_t, TipoProdutoServico);
    VB_CAMPO(uint8_t, CasasDecimaisValorUnitario);
    VB_CAMPO(uint8_t, IndicadorPPT);
    VB_CAMPO(uint8_t, IndicadorIAT);
    VB_CAMPO(uint8_t, EhKitProduto);
    VB_CAMPO(uint8_t, TamanhoNomeSemGrade);

    std::string GetNomeProdutoServico() const { return m_nome; }
    void SetNomeProdutoServico(const std::string& nome) { m_nome = nome; }
    // The name without the grid item names the server appends to a product's
    // stored name: its first TamanhoNomeSemGrade characters for a product, the
    // whole name for anything else. The fiscal files describe items by it.
    std::string GetNomeProdutoServicoSemGrade() const;

    VB_LISTA(CQHDadosProdutoServicoICMS, ICMS)
    VB_LISTA(CQHDadosProdutoServicoISS, ISS)
    VB_LISTA(CQHDadosProdutoServicoIPI, IPI)
    VB_LISTA(CQHDadosProdutoServicoPisCofins, PIS)
    VB_LISTA(CQHDadosProdutoServicoPisCofins, COFINS)
    VB_LISTA(CQHDadosProdutoServicoComposicao, Composicao)
    VB_LISTA(CQHDadosProdutoServicoInfoFiscal, InfoFiscal)
    VB_LISTA(CQHDadosProdutoServicoInfoExtra, InfoExtra)
    VB_LISTA(CQHDadosProdutoServicoCodigo, Codigo)

    // Fills every list's count and new[] array and the name's length and new[]
    // text; free them with LiberaCopia. A list or name longer than its count
    // field can count raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and its name; the incoming arrays and text
    // are only read. A null array or name leaves that member empty.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays and the name that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    std::string m_nome;
    T_Lista<CQHDadosProdutoServicoICMS> m_listaICMS;
    T_Lista<CQHDadosProdutoServicoISS> m_listaISS;
    T_Lista<CQHDadosProdutoServicoIPI> m_listaIPI;
    T_Lista<CQHDadosProdutoServicoPisCofins> m_listaPIS;
    T_Lista<CQHDadosProdutoServicoPisCofins> m_listaCOFINS;
    T_Lista<CQHDadosProdutoServicoComposicao> m_listaComposicao;
    T_Lista<CQHDadosProdutoServicoInfoFiscal> m_listaInfoFiscal;
    T_Lista<CQHDadosProdutoServicoInfoExtra> m_listaInfoExtra;
    T_Lista<CQHDadosProdutoServicoCodigo> m_listaCodigo;
};
