/*
 * Writes the PAF-ECF identification as label and value lines under centred headings.
 * GerarRelatorio reads the branch's printers into m_emissores first, then calls the three section
 * methods in printed order. Names and versions come from shared lookup functions, and digests are
 * computed from the files while the report is being built.
 */
#include "vbnucleo/fiscais/QHGeradorRelGerIdentificacaoPAFECF.h"

#include <algorithm>
#include <cctype>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/IdentificacaoEmCurso.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

// The file digest of the generator base, reached without a generator.
class DigestoArquivo : public CQHGeradorArquivo {
public:
    static std::string MD5(const std::string& caminho) { return GerarMD5Arquivo(caminho); }
};

}  // namespace

// "UF:" gets ten blanks to reach 13 characters and one more as separator. A 14-character file name
// is kept whole and moves its value one column to the right.
std::string CQHGeradorRelGerIdentificacaoPAFECF::CriarLinhaInfo(const std::string& rotulo,
                                                                const std::string& valor) {
    return FormataTexto("%-13s %s%s", rotulo.c_str(), valor.c_str(), GetQuebraLinha().c_str());
}

// The name is joined to the installation folder, so callers pass it without a path. An empty
// digest stays empty through the conversion to capitals.
std::string CQHGeradorRelGerIdentificacaoPAFECF::GerarMD5(const std::string& arquivo) {
    std::string md5 = DigestoArquivo::MD5(ConcatenaCaminho(arquivo, GetPastaInstalacao()));
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(md5.begin(), md5.end(), md5.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return md5;
}

bool CQHGeradorRelGerIdentificacaoPAFECF::GerarRelatorio(uint32_t filial,
                                                         std::vector<std::string>& linhas) {
    // The printers live in a member, so those of an earlier call must go before this branch's are
    // read.
    m_emissores.RemoveTodos();
    // The printer store lists only the printers not marked inactive.
    _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
    filtro.PonteiroFilial = filial;
    // The one step that can fail comes before the first line is added, which is why a failure
    // leaves the caller's list as it was.
    if (GetConexoes()->BuscaEmissorECF(filtro, &m_emissores, 1) < 0) return false;
    // This report covers no period, hence the two zero dates.
    AdicionaCabecalhoRelatorio(linhas, "IDENTIFICAÇÃO DO PAF-ECF", 0, 0);
    linhas.push_back(CriarLinhaInfo("Nr. do Laudo:", GetNumeroLaudo()));
    linhas.push_back(GetQuebraLinha());
    linhas.push_back(CentralizaTexto48("DESENVOLVEDORA", '-'));
    linhas.push_back(GetQuebraLinha());
    AdicionarInfoDesenvolvedora(linhas);
    linhas.push_back(GetQuebraLinha());
    linhas.push_back(CentralizaTexto48("PAF-ECF", '-'));
    linhas.push_back(GetQuebraLinha());
    AdicionarInfoPAFECF(linhas);
    linhas.push_back(GetQuebraLinha());
    linhas.push_back(CentralizaTexto48("ECF HABILITADOS", '-'));
    linhas.push_back(GetQuebraLinha());
    AdicionarInfoECFHabilitados(linhas);
    return true;
}

void CQHGeradorRelGerIdentificacaoPAFECF::AdicionarInfoDesenvolvedora(
    std::vector<std::string>& linhas) {
    // The order of this table is the order on paper. The values are held as strings of their own,
    // so they last until the loop has printed them.
    const std::pair<const char*, std::string> campos[] = {
        {"CNPJ:", GetCNPJDesenvolvedor()},
        {"Razão Social:", GetRazaoSocialDesenvolvedor()},
        {"Endereço:", GetEnderecoDesenvolvedor()},
        {"Bairro:", GetBairroDesenvolvedor()},
        {"Município:", GetCidadeDesenvolvedor()},
        {"UF:", GetUFDesenvolvedor()},
        {"CEP:", GetCEPDesenvolvedor()},
        {"Telefone:", GetTelefoneDesenvolvedor()},
        {"Contato:", GetResponsavelDesenvolvedor()}};
    for (const auto& [rotulo, valor] : campos) linhas.push_back(CriarLinhaInfo(rotulo, valor));
}

// Prints the program's data, the identification file's digest and then one digest line for each
// file in the list.
void CQHGeradorRelGerIdentificacaoPAFECF::AdicionarInfoPAFECF(std::vector<std::string>& linhas) {
    std::vector<std::string> arquivos;
    GetListaArquivosPAF(arquivos);
    linhas.push_back(CriarLinhaInfo("Nome:", GetNomePAF()));
    linhas.push_back(CriarLinhaInfo("Versão:", GetVersaoPAF()));
    // The first name in the list is taken as the executable, so reordering that list changes which
    // file is reported here.
    const std::string executavel = arquivos.empty() ? std::string() : arquivos.front();
    linhas.push_back(CriarLinhaInfo("Executável:", executavel));
    // With an empty name GerarMD5 would be given the folder itself, so the value is left blank
    // instead.
    linhas.push_back(CriarLinhaInfo("MD5:", executavel.empty() ? "" : GerarMD5(executavel)));
    linhas.push_back(CriarLinhaInfo("ER-PAF-ECF:", GetVersaoRequisitosPAF()));
    linhas.push_back(GetQuebraLinha());
    linhas.push_back(CentralizaTexto48("ARQUIVO DE AUTENTICAÇÃO", '-'));
    // The start-up may still be writing the file beside its first window.
    ConcluiIdentificacaoPendente();
    const std::string identificacao = GetNomeArquivoIdentificacao();
    // Digested only after the pending write has been completed; otherwise the digest could belong
    // to a half-written file.
    linhas.push_back(CriarLinhaInfo(identificacao, GerarMD5(identificacao)));
    linhas.push_back(GetQuebraLinha());
    // A file that cannot be read still gets its line, with an empty digest, so the printed list
    // always has every name.
    linhas.push_back(CentralizaTexto48("ARQUIVOS AUTENTICADOS", '-'));
    linhas.push_back(GetQuebraLinha());
    // The stored order; the identification file sorts its own copy.
    for (const std::string& arquivo : arquivos)
        linhas.push_back(CriarLinhaInfo(arquivo, GerarMD5(arquivo)));
}

// Relies on GerarRelatorio having filled m_emissores. With no printers the heading stands alone,
// and the report still succeeds.
void CQHGeradorRelGerIdentificacaoPAFECF::AdicionarInfoECFHabilitados(
    std::vector<std::string>& linhas) {
    for (int i = 0; i < m_emissores.GetQuantidade(); ++i) {
        const CQHDadosEmissorECF& ecf = m_emissores.GetRef(i);
        linhas.push_back(CriarLinhaInfo(ecf.GetModelo(), ecf.GetNumeroSerial()));
    }
}
