#pragma once
// The customer identified on a fiscal coupon: registration, state and five
// free-length address texts. Element of CQHDadosCupom's list Cliente.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CUPOM_DADOS_CLIENTEPS {
    uint32_t TamanhoNomeCliente;         // flattened copy only
    uint32_t TamanhoEnderecoCliente;     // flattened copy only
    uint32_t TamanhoBairroCliente;       // flattened copy only
    uint32_t TamanhoComplementoCliente;  // flattened copy only
    uint32_t TamanhoMunicipioCliente;    // flattened copy only
    uint32_t Numero;
    char CpfCnpj[20];
    char UF[4];
    uint8_t TipoPessoa;
    uint8_t Exterior;
    uint8_t Reservado50[22];
    char* NomeCliente;         // flattened copy only
    char* EnderecoCliente;     // flattened copy only
    char* BairroCliente;       // flattened copy only
    char* ComplementoCliente;  // flattened copy only
    char* MunicipioCliente;    // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CUPOM_DADOS_CLIENTEPS, 112);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoNomeCliente, 0);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoEnderecoCliente, 4);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoBairroCliente, 8);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoComplementoCliente, 12);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoMunicipioCliente, 16);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, Numero, 20);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, CpfCnpj, 24);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, UF, 44);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TipoPessoa, 48);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, Exterior, 49);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, NomeCliente, 72);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, EnderecoCliente, 80);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, BairroCliente, 88);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, ComplementoCliente, 96);
VB_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, MunicipioCliente, 104);

class CQHDadosCupomDadosCliente : public CQHDadosReg<_REG_QH_CUPOM_DADOS_CLIENTEPS> {
public:
    ~CQHDadosCupomDadosCliente() override;

    VB_CAMPO(uint32_t, Numero);
    VB_CAMPO_TEXTO(CpfCnpj);
    VB_CAMPO_TEXTO(UF);
    VB_CAMPO(uint8_t, TipoPessoa);
    VB_CAMPO(uint8_t, Exterior);

    std::string GetNomeCliente() const { return m_textoNomeCliente; }
    void SetNomeCliente(const std::string& texto) { m_textoNomeCliente = texto; }

    std::string GetEnderecoCliente() const { return m_textoEnderecoCliente; }
    void SetEnderecoCliente(const std::string& texto) { m_textoEnderecoCliente = texto; }

    std::string GetBairroCliente() const { return m_textoBairroCliente; }
    void SetBairroCliente(const std::string& texto) { m_textoBairroCliente = texto; }

    std::string GetComplementoCliente() const { return m_textoComplementoCliente; }
    void SetComplementoCliente(const std::string& texto) { m_textoComplementoCliente = texto; }

    std::string GetMunicipioCliente() const { return m_textoMunicipioCliente; }
    void SetMunicipioCliente(const std::string& texto) { m_textoMunicipioCliente = texto; }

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
    std::string m_textoNomeCliente;
    std::string m_textoEnderecoCliente;
    std::string m_textoBairroCliente;
    std::string m_textoComplementoCliente;
    std::string m_textoMunicipioCliente;
};
