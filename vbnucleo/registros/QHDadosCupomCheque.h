#pragma once
// One cheque of a payment method, with the holder's bank data and three
// free-length texts. Holds personal data: nothing here logs or traces it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_CHEQUEPS {
    CY VlrRecebido;
    uint32_t NumeroSerie;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    uint32_t TamanhoMensagem;        // flattened copy only
    uint32_t TamanhoNomeTitular;     // flattened copy only
    uint32_t TamanhoNomeFavorecido;  // flattened copy only
    uint32_t PonteiroUsuario;
    uint32_t DataRetirada;
    uint32_t HoraRetirada;
    uint32_t PosicaoCheque;  // set by the coupon service on reading; no accessor
    uint16_t DDDTelefone;
    char CodigoBanco[4];
    char NumeroAgencia[22];
    char NumeroConta[22];
    char NumeroCheque[22];
    char CpfCnpj[20];
    char Telefone[14];
    char DigitoAgencia[4];
    char DigitoConta[4];
    uint8_t TipoPessoa;
    uint8_t Retirado;
    uint8_t RetiradoBaseCentral;
    uint8_t Reservado165[43];
    char* Mensagem;        // flattened copy only
    char* NomeTitular;     // flattened copy only
    char* NomeFavorecido;  // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_CHEQUEPS, 232);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, VlrRecebido, 0);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroSerie, 8);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DataEmissao, 12);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DataVencimento, 16);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TamanhoMensagem, 20);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TamanhoNomeTitular, 24);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TamanhoNomeFavorecido, 28);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, PonteiroUsuario, 32);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DataRetirada, 36);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, HoraRetirada, 40);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, PosicaoCheque, 44);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DDDTelefone, 48);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, CodigoBanco, 50);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroAgencia, 54);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroConta, 76);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroCheque, 98);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, CpfCnpj, 120);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, Telefone, 140);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DigitoAgencia, 154);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DigitoConta, 158);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TipoPessoa, 162);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, Retirado, 163);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, RetiradoBaseCentral, 164);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, Mensagem, 208);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NomeTitular, 216);
VB_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NomeFavorecido, 224);

class CQHDadosCupomCheque : public CQHDadosReg<_REG_QH_CUPOM_CHEQUEPS> {
public:
    ~CQHDadosCupomCheque() override;

    VB_CAMPO(CY, VlrRecebido);
    VB_CAMPO(uint32_t, NumeroSerie);
    VB_CAMPO(uint32_t, DataEmissao);
    VB_CAMPO(uint32_t, DataVencimento);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint32_t, DataRetirada);
    VB_CAMPO(uint32_t, HoraRetirada);
    VB_CAMPO(uint16_t, DDDTelefone);
    VB_CAMPO_TEXTO(CodigoBanco);
    VB_CAMPO_TEXTO(NumeroAgencia);
    VB_CAMPO_TEXTO(NumeroConta);
    VB_CAMPO_TEXTO(NumeroCheque);
    VB_CAMPO_TEXTO(CpfCnpj);
    VB_CAMPO_TEXTO(Telefone);
    VB_CAMPO_TEXTO(DigitoAgencia);
    VB_CAMPO_TEXTO(DigitoConta);
    VB_CAMPO(uint8_t, TipoPessoa);
    VB_CAMPO(uint8_t, Retirado);
    VB_CAMPO(uint8_t, RetiradoBaseCentral);

    std::string GetMensagem() const { return m_textoMensagem; }
    void SetMensagem(const std::string& texto) { m_textoMensagem = texto; }

    std::string GetNomeTitular() const { return m_textoNomeTitular; }
    void SetNomeTitular(const std::string& texto) { m_textoNomeTitular = texto; }

    std::string GetNomeFavorecido() const { return m_textoNomeFavorecido; }
    void SetNomeFavorecido(const std::string& texto) { m_textoNomeFavorecido = texto; }

    // Writes the struct with the counts and new[] arrays of the lists and texts;
    // the caller owns them (LiberaCopia). A list or text longer than its count
    // or length field raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and texts; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    std::string m_textoMensagem;
    std::string m_textoNomeTitular;
    std::string m_textoNomeFavorecido;
};
