/*
 * Pairs a fixed 200-byte struct with four lists of text lines kept beside it. The accessors work
 * on the struct, while the lists have their own add and read methods. Clearing, copying and
 * comparing go through three protected hooks that treat struct and lists as one record. Passing
 * only the struct on therefore drops the lines, and a record rebuilt from it differs from a source
 * that had some.
 */
#pragma once
// One card transaction exchanged with the card-payment manager. Its receipt
// lines live only in the object: they never cross the interface struct.
// Holds card data: nothing here logs or traces it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
// The field order is the binary layout, and the size and offsets stated below must change together
// with it. The money fields and the identification number take 5 * 8 = 40 bytes, the three 32-bit
// fields end at 52, the texts at 152 and the six one-byte codes at 158.
struct _REG_QH_CUPOM_TEFPS {
    CY ValorTotal;
    CY ValorOriginal;
    CY ValorTroco;
    CY ValorDesconto;
    int64_t NumeroIdentificacao;
    uint32_t DataComprovante;
    uint32_t HoraComprovante;
    uint32_t DataPreDatado;
    // The text widths add up without gaps: 52 + 10 = 62, + 14 = 76, + 22 = 98, + 8 = 106, + 32 =
    // 138, + 14 = 152. Widening one text shifts each field after it.
    char RedeAdquirente[10];
    char NSU[14];
    char CodigoAutenticacao[22];
    char CodigoAutorizacao[8];
    char CodigoControle[32];
    char NomeCartaoAdministradora[14];
    uint8_t QuantidadeParcelas;
    uint8_t Comando;
    uint8_t TipoTransacao;
    uint8_t TipoFinanciamento;
    uint8_t SituacaoTEF;
    uint8_t FlagModuloTef;
    // Fills up to the stated size: 158 + 42 = 200.
    uint8_t Reservado158[42];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_TEFPS, 200);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, ValorTotal, 0);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, ValorOriginal, 8);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, ValorTroco, 16);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, ValorDesconto, 24);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, NumeroIdentificacao, 32);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, DataComprovante, 40);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, HoraComprovante, 44);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, DataPreDatado, 48);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, RedeAdquirente, 52);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, NSU, 62);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, CodigoAutenticacao, 76);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, CodigoAutorizacao, 98);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, CodigoControle, 106);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, NomeCartaoAdministradora, 138);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, QuantidadeParcelas, 152);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, Comando, 153);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, TipoTransacao, 154);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, TipoFinanciamento, 155);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, SituacaoTEF, 156);
VB_OFFSET(_REG_QH_CUPOM_TEFPS, FlagModuloTef, 157);

class CQHDadosCupomTEF : public CQHDadosReg<_REG_QH_CUPOM_TEFPS> {
public:
    // Comando.
    static constexpr uint8_t kComandoVenda = 1;           // "CRT"
    // Command codes start at 1, so a zero-filled struct carries none of the named commands.
    static constexpr uint8_t kComandoAdministrativo = 2;  // "ADM"
    static constexpr uint8_t kComandoCancelamento = 3;    // "CNC"
    static constexpr uint8_t kComandoConsultaCheque = 4;  // "CHQ"
    static constexpr uint8_t kComandoNaoConfirmacao = 5;
    // SituacaoTEF.
    static constexpr uint8_t kSituacaoPendente = 0;
    // Pending is 0, so a zero-filled struct reads as pending until another state is written.
    static constexpr uint8_t kSituacaoConfirmada = 1;
    static constexpr uint8_t kSituacaoCancelamentoConfirmado = 2;
    static constexpr uint8_t kSituacaoDesfeita = 3;

    ~CQHDadosCupomTEF() override;

    VB_CAMPO(CY, ValorTotal);
    VB_CAMPO(CY, ValorOriginal);
    VB_CAMPO(CY, ValorTroco);
    VB_CAMPO(CY, ValorDesconto);
    VB_CAMPO(int64_t, NumeroIdentificacao);
    VB_CAMPO(uint32_t, DataComprovante);
    VB_CAMPO(uint32_t, HoraComprovante);
    VB_CAMPO(uint32_t, DataPreDatado);
    VB_CAMPO_TEXTO(RedeAdquirente);
    VB_CAMPO_TEXTO(NSU);
    VB_CAMPO_TEXTO(CodigoAutenticacao);
    VB_CAMPO_TEXTO(CodigoAutorizacao);
    VB_CAMPO_TEXTO(CodigoControle);
    VB_CAMPO_TEXTO(NomeCartaoAdministradora);
    VB_CAMPO(uint8_t, QuantidadeParcelas);
    VB_CAMPO(uint8_t, Comando);
    VB_CAMPO(uint8_t, TipoTransacao);
    VB_CAMPO(uint8_t, TipoFinanciamento);
    VB_CAMPO(uint8_t, SituacaoTEF);
    VB_CAMPO(uint8_t, FlagModuloTef);

    // Receipt lines: the single copy, the reduced receipt, the customer's and the
    // merchant's copies.
    VB_LISTA(std::string, ViaUnica)
    VB_LISTA(std::string, CupomReduzido)
    VB_LISTA(std::string, ViaCliente)
    VB_LISTA(std::string, ViaEstabelecimento)

protected:
    // The struct alone crosses the interface (the template's CopiarPara and
    // CopiarDe); these hooks carry the receipt lines within the process.
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    // A list added here must also be added to OnLimpar, OnCopiar and OnIgual. Otherwise old lines
    // outlive a clear, copies lose them and differing records compare equal.
    T_Lista<std::string> m_listaViaUnica;
    T_Lista<std::string> m_listaCupomReduzido;
    T_Lista<std::string> m_listaViaCliente;
    T_Lista<std::string> m_listaViaEstabelecimento;
};
