/*
 * Loads the products and writes the lines a derived class made of them to a file in the
 * destination folder. The steps are GetDados, MontaLinhas and GravarArquivo, and the derived class
 * has to call them in that order.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoBalanca.h"

#include <string_view>
#include <vector>

#include "plataforma/ArquivoNaPasta.h"
#include "plataforma/GravacaoAtomica.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"

CQHGeradorArquivoBalanca::CQHGeradorArquivoBalanca() = default;

CQHGeradorArquivoBalanca::~CQHGeradorArquivoBalanca() = default;

bool CQHGeradorArquivoBalanca::GetDados() {
    m_produtos.RemoveTodos();
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.TipoProdutoServico = CQHDadosProdutoServico::kProduto;
    // Only a negative answer is a failure; zero passes.
    return GetConexoes()->BuscaProdutoServico(filtro, &m_produtos, 1) >= 0;
}

std::string CQHGeradorArquivoBalanca::GetNomeArquivo() {
    if (m_nomeArquivo.empty()) return {};
    const std::string pasta = GetDiretorioDestino();
    if (pasta.empty()) return {};
    return ConcatenaCaminho(m_nomeArquivo, pasta);
}

bool CQHGeradorArquivoBalanca::GravarArquivo(const std::string& nome) {
    // The name must not lead out of the destination folder.
    if (!arquivonapasta::NomeSimples(nome)) {
        CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
        erro->Limpar();
        erro->SetAviso(kMensagemNomeInvalido, 0);
        return false;
    }
    // Kept before the write because GetNomeArquivo builds the path from it; it stays even if the
    // write fails.
    m_nomeArquivo = nome;
    const std::string caminho = GetNomeArquivo();
    if (caminho.empty()) return false;
    // The views borrow the text of m_linhas, which must not change until Grava returns.
    std::vector<std::string_view> partes(m_linhas.begin(), m_linhas.end());
    return gravacao::Grava(caminho, partes);
}
