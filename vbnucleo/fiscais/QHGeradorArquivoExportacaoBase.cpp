/*
 * Drives an export from configuration to finished text file and formats the fields on the way.
 * GerarArquivo checks the configuration code, asks the derived class for its reading plan, lets it
 * load data and build lines, and then writes them; the first step that fails ends the run. The
 * borrowed configuration in m_exportacao is the state shared by these steps: the appenders take
 * the separator from it and GetNomeArquivo the code, so it is set only while GerarArquivo runs.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoBase.h"

#include <algorithm>
#include <functional>

#include "plataforma/GravacaoAtomica.h"
#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/TextoFiscal.h"

namespace {

// Lines go to the file in blocks of this size.
constexpr size_t kBlocoEscrita = 1 << 16;

}  // namespace

CQHGeradorArquivoExportacaoBase::CQHGeradorArquivoExportacaoBase() = default;

CQHGeradorArquivoExportacaoBase::~CQHGeradorArquivoExportacaoBase() = default;

// The reading plan outlives GerarArquivo; it is dropped here or replaced by the next run.
long CQHGeradorArquivoExportacaoBase::OnFinaliza() {
    m_leitura.reset();
    return CQHGeradorArquivo::OnFinaliza();
}

bool CQHGeradorArquivoExportacaoBase::CodigoValido(const std::string& codigo) {
    // The rule of every outside name that becomes part of a path.
    return CodigoEmpresaValido(codigo);
}

bool CQHGeradorArquivoExportacaoBase::GerarArquivo(const REG_PARAMETROS_BASE& parametros,
                                                   const CQHDadosExportacao& exportacao) {
    // Set before the other steps because CriaTipoLeitura, the appenders and GetNomeArquivo read
    // it.
    m_exportacao = &exportacao;
    bool ok = false;
    // The code is an editable record: it must not reach the path otherwise.
    if (!CodigoValido(exportacao.GetCodigo())) {
        Falha(kMensagemCodigoInvalido);
    } else {
        m_leitura = CriaTipoLeitura();
        Linhas linhas;
        // Writing comes last in the chain, so a failed load or build never reaches the disk.
        ok = CarregaDados(parametros) && GerarDados(linhas) && GravarArquivo(linhas);
    }
    // Reached on success and failure alike: the caller's object may be gone after the return, and
    // a kept pointer would dangle.
    m_exportacao = nullptr;
    return ok;
}

std::string CQHGeradorArquivoExportacaoBase::GetNomeArquivo() {
    // Once composed, the name is returned as it is, even after the configuration has been
    // released. Composing it again would read a later clock and give another path than the one
    // written.
    if (!m_nomeArquivo.empty() || m_exportacao == nullptr) return m_nomeArquivo;
    const std::string codigo = m_exportacao->GetCodigo();
    if (!CodigoValido(codigo)) return {};
    const std::string pasta = GetDiretorioDestino();
    if (pasta.empty()) return {};
    // Date and time come from one clock reading, so they belong together even around midnight.
    // Code VENDAS on 14 December 2026 at 08:05:09 gives VENDAS14122026080509.txt.
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    m_nomeArquivo = ConcatenaCaminho(
        codigo + MontaCampoData(agora.GetData()) + MontaCampoHora(agora.GetHora()) + ".txt", pasta);
    return m_nomeArquivo;
}

// The writer consumes the lines, so it can run only once per list; a second pass would write empty
// lines.
bool CQHGeradorArquivoExportacaoBase::GravarArquivo(Linhas& linhas) {
    const std::string nome = GetNomeArquivo();
    const auto escritor = [&linhas](int fd) {
        std::string bloco;
        bloco.reserve(kBlocoEscrita + 512);
        for (std::string& linha : linhas) {
            bloco += linha;
            bloco += "\r\n";
            // The swap gives the line's memory back at once; clear() could keep its capacity.
            std::string().swap(linha);
            if (bloco.size() >= kBlocoEscrita) {
                if (!gravacao::EscreveTudo(fd, bloco.data(), bloco.size())) return false;
                bloco.clear();
            }
        }
        // Writes what is left below a full block. With no lines at all this is zero bytes, and the
        // file is empty.
        return gravacao::EscreveTudo(fd, bloco.data(), bloco.size());
    };
    if (nome.empty() || !gravacao::Grava(nome, std::function<bool(int)>(escritor))) {
        Falha(kMensagemArquivo);
        return false;
    }
    return true;
}

// Without a configuration the answer is fixed width. AppendTexto and AppendSeparador depend on
// this: they touch m_exportacao only when the answer is false.
bool CQHGeradorArquivoExportacaoBase::LarguraFixa() const {
    return m_exportacao == nullptr || m_exportacao->GetSeparador() == 0;
}

CQHDadosExportacaoCampo CQHGeradorArquivoExportacaoBase::Limitado(
    const CQHDadosExportacaoCampo& campo) {
    CQHDadosExportacaoCampo limitado = campo;
    limitado.SetTamanho(static_cast<uint16_t>(kLarguraMaxima));
    return limitado;
}

// The field is copied only when its width is over the limit: 300 is formatted as 259, while 20
// goes straight through.
void CQHGeradorArquivoExportacaoBase::AppendValor(std::string& linha, CY valor,
                                                  const CQHDadosExportacaoCampo& campo) const {
    linha += campo.GetTamanho() > kLarguraMaxima
                 ? Limitado(campo).FormataValor(valor, LarguraFixa())
                 : campo.FormataValor(valor, LarguraFixa());
}

void CQHGeradorArquivoExportacaoBase::AppendInteiro(std::string& linha, int64_t valor,
                                                    const CQHDadosExportacaoCampo& campo) const {
    linha += campo.GetTamanho() > kLarguraMaxima
                 ? Limitado(campo).FormataInteiro(valor, LarguraFixa())
                 : campo.FormataInteiro(valor, LarguraFixa());
}

void CQHGeradorArquivoExportacaoBase::AppendTexto(std::string& linha, const std::string& bruto,
                                                  const CQHDadosExportacaoCampo& campo) const {
    // As fiscal text: no line break, and never the file's own separator.
    const std::string texto = CTextoFiscal::Campo(
        bruto, LarguraFixa() ? '\0' : static_cast<char>(m_exportacao->GetSeparador()));
    linha += campo.GetTamanho() > kLarguraMaxima
                 ? Limitado(campo).FormataTexto(texto, LarguraFixa())
                 : campo.FormataTexto(texto, LarguraFixa());
}

void CQHGeradorArquivoExportacaoBase::AppendChar(std::string& linha, char valor,
                                                 const CQHDadosExportacaoCampo& campo) const {
    // A string holding the zero character would put a NUL byte in the file.
    AppendTexto(linha, valor == '\0' ? std::string() : std::string(1, valor), campo);
}

void CQHGeradorArquivoExportacaoBase::AppendDataHora(std::string& linha, uint32_t valor,
                                                     const CQHDadosExportacaoCampo& campo) const {
    linha += campo.FormataDataHora(valor);
}

void CQHGeradorArquivoExportacaoBase::AppendSeparador(std::string& linha) const {
    if (!LarguraFixa()) linha += m_exportacao->GetSeparador();
}

// A result of zero or more is not enough: the call may have left one of the operation's two
// warnings, and then no data was read. Other codes left in the record do not turn a success into a
// failure.
bool CQHGeradorArquivoExportacaoBase::Confere(long resultado, EOperacaoAcesso operacao) {
    if (resultado < 0) return false;
    const OperacaoAcesso& op = kOperacoesAcesso[operacao];
    const uint32_t codigo = GetConexoes()->GetUltimoErro()->GetCodigoErro();
    // The warning stays in the error record: it is the cause the caller shows.
    return codigo == 0 || (codigo != op.avisoLocal && codigo != op.avisoRemoto);
}

void CQHGeradorArquivoExportacaoBase::Falha(uint32_t mensagem, const std::string& texto) {
    CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
    // Cleared first so nothing of an earlier error mixes with this one.
    erro->Limpar();
    erro->SetAviso(mensagem, 0);
    if (!texto.empty()) erro->SetAvisoPersonalizado(texto, 0);
}

std::string CQHGeradorArquivoExportacaoBase::TextoMensagem(uint32_t mensagem,
                                                           const std::string& valor,
                                                           const char* padrao) {
    bool erro = false;
    std::string texto = LeMensagem(static_cast<int32_t>(mensagem), erro);
    if (erro) texto = padrao;
    // Only the first "%s" is replaced, and a value that itself contains "%s" is not expanded
    // again. A message without the mark is returned unchanged, without the value.
    const size_t p = texto.find("%s");
    if (p != std::string::npos) texto.replace(p, 2, valor);
    return texto;
}
