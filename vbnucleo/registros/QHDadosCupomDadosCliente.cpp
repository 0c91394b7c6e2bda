/*
 * Carries five texts of variable length alongside a fixed struct. In the object they live in
 * strings while the struct's lengths and pointers stay 0; only a flattened copy has those filled,
 * by CopiarPara, and it must later go through LiberaCopia. Each text therefore appears in all six
 * methods below, and a new one has to be added to each of them.
 */
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"

CQHDadosCupomDadosCliente::~CQHDadosCupomDadosCliente() = default;

void CQHDadosCupomDadosCliente::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_TEXTO_PARA(destino, m_textoNomeCliente, TamanhoNomeCliente, NomeCliente);
        VB_TEXTO_PARA(destino, m_textoEnderecoCliente, TamanhoEnderecoCliente, EnderecoCliente);
        VB_TEXTO_PARA(destino, m_textoBairroCliente, TamanhoBairroCliente, BairroCliente);
        VB_TEXTO_PARA(destino, m_textoComplementoCliente, TamanhoComplementoCliente,
                      ComplementoCliente);
        VB_TEXTO_PARA(destino, m_textoMunicipioCliente, TamanhoMunicipioCliente, MunicipioCliente);
    } catch (...) {
        // A failure on the fourth text, for instance, finds up to three arrays already filled;
        // they are released before the exception goes on to the caller, who then has nothing to
        // free.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosCupomDadosCliente::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Must follow the base copy and precede the null check, so that the record ends with no
    // lengths or pointers of its own on both paths.
    VB_TEXTO_ZERA(TamanhoNomeCliente, NomeCliente);
    VB_TEXTO_ZERA(TamanhoEnderecoCliente, EnderecoCliente);
    VB_TEXTO_ZERA(TamanhoBairroCliente, BairroCliente);
    VB_TEXTO_ZERA(TamanhoComplementoCliente, ComplementoCliente);
    VB_TEXTO_ZERA(TamanhoMunicipioCliente, MunicipioCliente);
    if (origem == nullptr) return;
    VB_TEXTO_DE(origem, m_textoNomeCliente, NomeCliente);
    VB_TEXTO_DE(origem, m_textoEnderecoCliente, EnderecoCliente);
    VB_TEXTO_DE(origem, m_textoBairroCliente, BairroCliente);
    VB_TEXTO_DE(origem, m_textoComplementoCliente, ComplementoCliente);
    VB_TEXTO_DE(origem, m_textoMunicipioCliente, MunicipioCliente);
}

// Works on the struct alone, so a flattened copy can be freed after the record that produced it is
// gone.
void CQHDadosCupomDadosCliente::LiberaCopia(Dados& copia) {
    VB_TEXTO_LIBERA(copia, TamanhoNomeCliente, NomeCliente);
    VB_TEXTO_LIBERA(copia, TamanhoEnderecoCliente, EnderecoCliente);
    VB_TEXTO_LIBERA(copia, TamanhoBairroCliente, BairroCliente);
    VB_TEXTO_LIBERA(copia, TamanhoComplementoCliente, ComplementoCliente);
    VB_TEXTO_LIBERA(copia, TamanhoMunicipioCliente, MunicipioCliente);
}

void CQHDadosCupomDadosCliente::OnLimpar() {
    CQHDadosReg::OnLimpar();
    // The strings are not part of the struct, so one left out here would keep its old text in a
    // cleared record.
    m_textoNomeCliente.clear();
    m_textoEnderecoCliente.clear();
    m_textoBairroCliente.clear();
    m_textoComplementoCliente.clear();
    m_textoMunicipioCliente.clear();
}

void CQHDadosCupomDadosCliente::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomDadosCliente*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_textoNomeCliente = outro->m_textoNomeCliente;
    m_textoEnderecoCliente = outro->m_textoEnderecoCliente;
    m_textoBairroCliente = outro->m_textoBairroCliente;
    m_textoComplementoCliente = outro->m_textoComplementoCliente;
    m_textoMunicipioCliente = outro->m_textoMunicipioCliente;
}

bool CQHDadosCupomDadosCliente::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomDadosCliente*>(outro);
    // A null or differently typed record is unequal before any member is read. Texts match byte
    // for byte, so "Rua A" and "RUA A" differ.
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_textoNomeCliente == registro->m_textoNomeCliente &&
           m_textoEnderecoCliente == registro->m_textoEnderecoCliente &&
           m_textoBairroCliente == registro->m_textoBairroCliente &&
           m_textoComplementoCliente == registro->m_textoComplementoCliente &&
           m_textoMunicipioCliente == registro->m_textoMunicipioCliente;
}
