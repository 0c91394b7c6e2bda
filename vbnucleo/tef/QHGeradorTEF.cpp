/*
 * Exchanges text files with the card manager through a request folder and a response folder. A
 * request is gathered in memory by MontarComando between IniciarArquivoSolicitacao and
 * FinalizarArquivoSolicitacao, which renames it to its final name; answers are polled by
 * LerArquivo until a complete file turns up, with the current number where that is checked.
 * m_modulo selects the folders and m_numero ties an answer to its request, so both must be set
 * before a request is built. Accepted responses are also copied to a backup folder, where they can
 * later be found by identification. Failed steps return false, and many leave a notice in the
 * connection's last error.
 */
#include "vbnucleo/tef/QHGeradorTEF.h"

#include <cinttypes>
#include <cstdio>
#include <mutex>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/ControleProcesso.h"
#include "plataforma/Processo.h"
#include "plataforma/Registro.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTrace.h"

namespace {

// A status or response is a few kilobytes; anything far larger is no answer.
constexpr size_t kTamanhoMaximoArquivo = 1 << 20;
// Highest numbered extension GravaBackup tries, so names run from .001 to .050.
constexpr int kMaximoBackups = 50;

// The Windows rand() sequence and range, seeded once per process with the
// time and the process id, so two exchange objects, or two tills started
// in the same second, never draw the same numbers.
int RandTroca() {
    // The seed is shared by all objects of the process, so reading and advancing it has to happen
    // under one lock.
    static std::mutex trava;
    static uint32_t semente =
        static_cast<uint32_t>(controleprocesso::SegundosEpoca()) ^ controleprocesso::IdProcesso();
    std::lock_guard<std::mutex> guarda(trava);
    // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. A seed of 1 becomes
    // 2745024, whose bits from 16 up give 41; the mask keeps results between 0 and 32767.
    semente = semente * 214013u + 2531011u;
    return static_cast<int>((semente >> 16) & 0x7FFF);
}

bool Branco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string AparaEsquerda(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && Branco(texto[i])) ++i;
    return texto.substr(i);
}

std::string Apara(const std::string& texto) {
    std::string r = AparaEsquerda(texto);
    while (!r.empty() && Branco(r.back())) r.pop_back();
    return r;
}

// The first n characters and what follows them; a short text gives what it has.
std::string Inicio(const std::string& texto, size_t n) { return texto.substr(0, n); }
std::string Resto(const std::string& texto, size_t n) {
    // substr throws when the start lies beyond the end, so a line too short for its fields gives
    // an empty rest instead.
    return n < texto.size() ? texto.substr(n) : std::string();
}

uint16_t NumeroCampo(const std::string& texto) {
    uint16_t valor = 0;
    ConverteValorParaUShort(ConverteTextoParaValor(texto), valor);
    return valor;
}

// Lines split at LF, a CR before it dropped; a last line without LF kept
// when not blank.
void SeparaLinhas(const std::string& texto, std::vector<std::string>& linhas) {
    linhas.clear();
    size_t inicio = 0;
    for (size_t lf = texto.find('\n'); lf != std::string::npos; lf = texto.find('\n', inicio)) {
        size_t fim = lf;
        // The comparison with inicio keeps an empty line from looking at the byte before it, which
        // belongs to the previous line or, at the start, lies outside the text.
        if (fim > inicio && texto[fim - 1] == '\r') --fim;
        // Empty lines in the middle are kept as empty strings, and complete lines lose only their
        // CR; blanks around them are left for InterpretarLinha.
        linhas.emplace_back(texto, inicio, fim - inicio);
        inicio = lf + 1;
    }
    std::string ultima = Apara(texto.substr(inicio));
    if (!ultima.empty()) linhas.push_back(ultima);
}

// Compares without regard to ASCII case, so "INTPOS.003" is accepted as well as "intpos.003"; the
// dot is part of the prefix. Both the search and the removal of backups pass over everything else
// in the folder.
bool ComecaComIntpos(const std::string& nome) {
    static const char kPrefixo[] = "intpos.";
    if (nome.size() < sizeof kPrefixo - 1) return false;
    for (size_t i = 0; i < sizeof kPrefixo - 1; ++i) {
        char c = nome[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kPrefixo[i]) return false;
    }
    return true;
}

}  // namespace

CQHGeradorTEF::CQHGeradorTEF() = default;

// Fields are copied by hand here and in the assignment below, so a new member has to be added to
// both, or copies will silently start with its default value.
CQHGeradorTEF::CQHGeradorTEF(const CQHGeradorTEF& outro)
    : CQHGeradorArquivo(outro),
      m_modulo(outro.m_modulo),
      m_numero(outro.m_numero),
      m_mensagemOperador(outro.m_mensagemOperador),
      m_sucesso(outro.m_sucesso),
      m_continuar(outro.m_continuar) {}

CQHGeradorTEF& CQHGeradorTEF::operator=(const CQHGeradorTEF& outro) {
    if (this == &outro) return *this;
    CQHGeradorArquivo::operator=(outro);
    m_modulo = outro.m_modulo;
    m_numero = outro.m_numero;
    m_mensagemOperador = outro.m_mensagemOperador;
    m_sucesso = outro.m_sucesso;
    m_continuar = outro.m_continuar;
    return *this;
}

CQHGeradorTEF::~CQHGeradorTEF() = default;

// Only ASCII letters are raised, so "crt" and "CRT" give the same code. Any other command gives 0,
// the value that GetNomeArquivoFromIdentificacao treats in its search key as "any command".
uint8_t CQHGeradorTEF::GetCodigoComando(const std::string& texto) {
    std::string maiusculo = texto;
    for (char& c : maiusculo)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (maiusculo == "CRT") return CQHDadosCupomTEF::kComandoVenda;
    if (maiusculo == "ADM") return CQHDadosCupomTEF::kComandoAdministrativo;
    if (maiusculo == "CNC") return CQHDadosCupomTEF::kComandoCancelamento;
    if (maiusculo == "CHQ") return CQHDadosCupomTEF::kComandoConsultaCheque;
    return 0;
}

// ---- errors ----

void CQHGeradorTEF::LimpaErro() { GetConexoes()->GetUltimoErro()->Limpar(); }

void CQHGeradorTEF::SetAviso(uint32_t mensagem) {
    CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
    // Cleared first so nothing of an earlier error remains beside the new notice.
    erro->Limpar();
    erro->SetAviso(mensagem, 0);
}

std::string CQHGeradorTEF::TextoInconsistencia(uint16_t campo, uint16_t indice,
                                               const std::string& caminho) {
    // Field 1, index 0 is shown as <001-000>, the way the line appears in the file. Only the file
    // name is given, not its folder.
    return FormataTexto("Inconsistência no campo <%03i-%03i> do arquivo <%s> gerado pelo TEF.",
                        campo, indice, ExtraiNomeArquivo(caminho).c_str());
}

void CQHGeradorTEF::SetAvisoInconsistencia(uint16_t campo, uint16_t indice,
                                           const std::string& caminho) {
    CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
    erro->Limpar();
    erro->SetAvisoPersonalizado(TextoInconsistencia(campo, indice, caminho), 0);
}

// ---- identification ----

void CQHGeradorTEF::GerarNumeroIdentificacao() {
    const int r = RandTroca();
    // The first factor is 1/32768, so r becomes a fraction below 1 that is spread over the
    // positive 32-bit range. For r = 16384 the product is 1073741823.5 and the cast drops the
    // half. The result always fits in ten digits, the width the status check uses.
    m_numero = static_cast<int32_t>(static_cast<double>(r) * 3.0517578125e-05 * 2147483647.0);
    GravaTrace("Gerar número identificação: %i\n", m_numero);
}

bool CQHGeradorTEF::ValidarNumeroIdentificacao(const std::string& texto, int largura) const {
    // The comparison is on text, so padding counts: for number 123 and width 10 only "0000000123"
    // matches, not "123". A number longer than the width is cut to its leading digits.
    std::string numero = FormataTexto("%0*" PRId64, largura, GetNumeroIdentificacao());
    if (static_cast<int>(numero.size()) > largura) numero.resize(static_cast<size_t>(largura));
    return texto == numero;
}

// ---- folders ----

std::string CQHGeradorTEF::GetDiretorioSolicitacao() const {
    CQHAcessoRegistry registro;
    // Modules 0 and 1 share the same folders; an unknown module gets an empty path.
    // GetDiretorioResposta has the same cases and must be kept in step with this one.
    switch (m_modulo) {
        case 0:
        case 1:
            return registro.GetDiretorioTEFPayGoRequisicao();
        case 2:
            return registro.GetDiretorioTEFTecbanRequisicao();
        default:
            return {};
    }
}

std::string CQHGeradorTEF::GetDiretorioResposta() const {
    CQHAcessoRegistry registro;
    switch (m_modulo) {
        case 0:
        case 1:
            return registro.GetDiretorioTEFPayGoResposta();
        case 2:
            return registro.GetDiretorioTEFTecbanResposta();
        default:
            return {};
    }
}

std::string CQHGeradorTEF::GetDiretorioBackup() const {
    // The responses hold card data: the folder is the till's own and closed.
    const std::string pasta = GetPastaInstalacao({}, PRODUTO_PAF) + "BkpTEF";
    // A refused folder gives an empty path, which callers test before using it; going on would
    // place card data relative to the current folder.
    if (!arquivotroca::PastaPrivada(pasta)) {
        GravaTrace("Pasta de backup TEF recusada.\n");
        return {};
    }
    return pasta;
}

std::string CQHGeradorTEF::GetCaminhoStatus() const {
    return ConcatenaCaminho(GetNomeArquivoStatus(), GetDiretorioResposta());
}

std::string CQHGeradorTEF::GetCaminhoResposta() const {
    return ConcatenaCaminho(GetNomeArquivoResposta(), GetDiretorioResposta());
}

uint32_t CQHGeradorTEF::GetUidGerenciador() const {
    // Read at each call. Without the setting, the manager is taken to run as the till's own user,
    // which also keeps request files at mode 0600.
    const std::optional<uint32_t> uid = Registro::LeNumero(
        Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\" + GetNomeProduto(PRODUTO_PAF),
        kValorUidGerenciador);
    return uid ? *uid : processo::IdUsuario();
}

// ---- writing a request ----

bool CQHGeradorTEF::IniciarArquivoSolicitacao(ArquivoSolicitacao& arquivo) {
    GravaTrace("Iniciar arquivo de solicitacao...\n");
    // Refused before any file is touched, so module 2 leaves nothing in its folder even though the
    // folder getters know it.
    if (m_modulo == 2) {
        SetAviso(kMsgModuloNaoSuportado);
        return false;
    }
    LimpaErro();
    // Built under the extension "tmp" so the manager does not see the request under its real name
    // until it is finished.
    arquivo.caminho = TrocaExtensao(
        ConcatenaCaminho(GetNomeArquivoSolicitacao(), GetDiretorioSolicitacao()), "tmp");
    arquivo.conteudo.clear();
    // A manager running as another user must still read the request.
    const mode_t modo = GetUidGerenciador() == processo::IdUsuario() ? 0600 : 0644;
    // An empty file is created already here, so a missing or read-only folder is reported before
    // any line is assembled; the content itself is written in FinalizarArquivoSolicitacao.
    if (arquivotroca::Grava(arquivo.caminho, {}, modo) != 0) {
        GravaTrace("Falha ao criar arquivo de solicitacao.\n");
        SetAviso(kMsgFalhaCriarSolicitacao);
        return false;
    }
    return true;
}

bool CQHGeradorTEF::MontarComando(ArquivoSolicitacao& arquivo, uint16_t campo, uint16_t indice,
                                  const std::string& valor) {
    // An empty value is left out and still counts as success, so optional fields can be passed
    // without testing them. Field 3, index 0 with "1000" gives "003-000 = 1000".
    if (valor.empty()) return true;
    return GravaLinhaArquivo(arquivo, campo, indice,
                             FormataTexto("%03d-%03d = %s", campo, indice, valor.c_str()));
}

bool CQHGeradorTEF::GravaLinhaArquivo(ArquivoSolicitacao& arquivo, uint16_t campo, uint16_t indice,
                                      const std::string& linha) {
    // Values carry card, cheque and customer data: only their place and size
    // reach the trace.
    GravaTrace("Gravar linha: %03d-%03d (%zu)\n", campo, indice, linha.size());
    // Lines only gather in memory; nothing reaches the disk until the request is finalized.
    arquivo.conteudo += linha;
    arquivo.conteudo += NewLine();
    return true;
}

bool CQHGeradorTEF::FinalizarArquivoSolicitacao(ArquivoSolicitacao& arquivo, bool copiaDebug) {
    GravaTrace("Finalizar arquivo de solicitacao...\n");
    const std::string final = TrocaExtensao(arquivo.caminho, "001");
    const mode_t modo = GetUidGerenciador() == processo::IdUsuario() ? 0600 : 0644;
    // Replaces the empty file from IniciarArquivoSolicitacao with the full content, still under
    // the temporary name. The mode is worked out again so the manager can read the file once it is
    // renamed.
    if (arquivotroca::Grava(arquivo.caminho, arquivo.conteudo, modo) != 0) {
        SetAviso(kMsgFalhaCriarSolicitacao);
        return false;
    }
    if (copiaDebug) {
        arquivotroca::Grava(ConcatenaCaminho("Debug.txt", GetDiretorioSolicitacao()),
                            arquivo.conteudo, 0600);
    }
    // A request the manager never took would make the rename fail.
    if (arquivotroca::Existe(final) && !RemoveArquivoSolicitacao()) return false;
    // The rename makes the whole request appear at once, so a manager watching the folder cannot
    // pick up half of it.
    if (arquivotroca::RenomeiaSemSubstituir(arquivo.caminho, final) != 0) {
        GravaTrace("Falha ao finalizar arquivo de solicitacao.\n");
        SetAviso(kMsgFalhaCriarSolicitacao);
        return false;
    }
    return true;
}

// ---- reading ----

bool CQHGeradorTEF::LeArquivoCompleto(const std::string& caminho, std::string& conteudo,
                                      Linhas& linhas) {
    linhas.clear();
    // Missing, refused and oversized files all end as "not read"; the caller decides whether to
    // try again.
    if (arquivotroca::Le(caminho, GetUidGerenciador(), &conteudo, kTamanhoMaximoArquivo) !=
        arquivotroca::Leitura::lido) {
        return false;
    }
    SeparaLinhas(conteudo, linhas);
    uint16_t campo = 0, indice = 0;
    std::string valor;
    // Without its closing line the manager is still writing it.
    if (linhas.empty() || !InterpretarLinha(linhas.back(), campo, indice, valor) || campo != 999 ||
        indice != 999) {
        linhas.clear();
        return false;
    }
    return true;
}

// Without a callback the wait is never interrupted; with one, false ends it.
bool CQHGeradorTEF::Continua() { return !m_continuar || m_continuar(); }

// Polls caminho until it holds a complete file or the wait ends. With semLimite false it gives up
// after kTentativasLeitura attempts; with it true only Continua can stop it. linhas is filled only
// on success and is empty after a failure.
bool CQHGeradorTEF::LerArquivo(Linhas& linhas, const std::string& caminho, bool semLimite,
                               bool backup, bool verificaId) {
    GravaTrace("Ler arquivo [%s]...\n", caminho.c_str());
    linhas.clear();
    const std::string resposta = GetCaminhoResposta();
    const std::string status = GetCaminhoStatus();
    for (int tentativa = 1;;) {
        GravaTrace("Tentativa (%02i)\n", tentativa);
        std::string conteudo;
        Linhas lidas;
        bool aceito = false;
        if (LeArquivoCompleto(caminho, conteudo, lidas)) {
            aceito = true;
            if (verificaId) {
                // Stays 0 when the file has no field 1; the search stops at the first one found.
                int64_t numero = 0;
                for (const std::string& linha : lidas) {
                    uint16_t campo = 0, indice = 0;
                    std::string valor;
                    InterpretarLinha(linha, campo, indice, valor);
                    if (campo == 1) {
                        numero = RecuperaNumero(valor);
                        break;
                    }
                }
                if (numero != GetNumeroIdentificacao()) {
                    GravaTrace("ID inconsistente [%" PRId64 " != %" PRId64 "]...\n", numero,
                               GetNumeroIdentificacao());
                    aceito = false;
                    if (caminho == resposta) {
                        // A stale response: removed, and the wait goes on at once.
                        RemoveArquivoResposta();
                        continue;
                    }
                    // A stale status is removed too, and the attempt counts,
                    // so the wait is paced and bounded.
                    if (caminho == status) sistemaarquivos::RemoveArquivo(caminho);
                }
            }
        }
        if (aceito) {
            // Done only once the file is accepted, so incomplete files and answers to other
            // requests never enter the backups.
            if (backup) GravaBackup(conteudo);
            linhas = std::move(lidas);
            GravaTrace("Arquivo lido com sucesso.\n");
            return true;
        }
        if (!semLimite && tentativa >= kTentativasLeitura) {
            GravaTrace("Falha na leitura do arquivo.\n");
            return false;
        }
        // Asked between attempts, after a failed read, so an answer already in the folder is taken
        // even if the operator has just interrupted the wait.
        if (semLimite && !Continua()) {
            GravaTrace("Leitura interrompida.\n");
            return false;
        }
        Relogio::Atual().Dorme(kPausaMs);
        ++tentativa;
    }
}

bool CQHGeradorTEF::LerArquivoStatus(Linhas& linhas) {
    GravaTrace("Le arquivo de status...\n");
    // A limited wait without a backup: the status is a short acknowledgement expected soon after
    // the request.
    return LerArquivo(linhas, GetCaminhoStatus(), false, false, true);
}

bool CQHGeradorTEF::LerArquivoResposta(Linhas& linhas) {
    GravaTrace("Le arquivo de resposta...");
    // Waits without a limit, since the customer may still be at the card reader, and keeps a
    // backup of the response it accepts.
    return LerArquivo(linhas, GetCaminhoResposta(), true, true, true);
}

bool CQHGeradorTEF::InterpretarLinha(const std::string& linha, uint16_t& campo, uint16_t& indice,
                                     std::string& valor) {
    GravaTrace("Linha interpretada: (%zu)\n", linha.size());
    // Splits by position, three characters for the field and three for the index, with one
    // separator skipped after each. "001-000 = 0000000123" gives field 1, index 0 and value
    // "0000000123"; blanks around the separators don't matter. It returns true for every line, so
    // callers judge the content from the fields.
    const std::string textoCampo = Apara(Inicio(linha, 3));
    std::string resto = AparaEsquerda(AparaEsquerda(Resto(linha, 3)));
    resto = AparaEsquerda(Resto(resto, 1));
    const std::string textoIndice = Apara(Inicio(resto, 3));
    resto = AparaEsquerda(Resto(resto, 3));
    valor = Apara(Resto(resto, 1));
    campo = NumeroCampo(textoCampo);
    indice = NumeroCampo(textoIndice);
    return true;
}

bool CQHGeradorTEF::GetIdentificacaoFromArquivoResposta(const std::string& caminho,
                                                        CQHDadosCupomTEF& registro) {
    // Cleared before reading, so a failed read leaves no data of an earlier file in the record.
    registro.Limpar();
    Linhas linhas;
    // Neither checks the number nor makes a backup: the caller wants to learn which number the
    // file has, and the file may itself be a backup.
    if (!LerArquivo(linhas, caminho, false, false, false)) return false;
    for (const std::string& linha : linhas) {
        uint16_t campo = 0, indice = 0;
        std::string valor;
        InterpretarLinha(linha, campo, indice, valor);
        switch (campo) {
            case 0:
                // An unrecognised command is stored as 0.
                registro.SetComando(GetCodigoComando(valor));
                break;
            case 1:
                registro.SetNumeroIdentificacao(RecuperaNumero(valor));
                break;
            case 3:
                registro.SetValorTotal(RecuperaValor(valor, false, 2));
                break;
            case 10:
                registro.SetRedeAdquirente(valor);
                break;
            case 12:
                registro.SetNSU(valor);
                break;
            case 27:
                registro.SetCodigoControle(valor);
                break;
            default:
                break;
        }
    }
    return true;
}

// ---- backups ----

void CQHGeradorTEF::GravaBackup(const std::string& conteudo) {
    const std::string pasta = GetDiretorioBackup();
    if (pasta.empty()) return;
    // Written whole under a name no search takes, then moved to the first
    // free name, which the move never replaces.
    const std::string temporario = sistemaarquivos::CriaArquivoUnico(pasta + "/.bkptef", ".tmp");
    if (temporario.empty()) return;
    if (arquivotroca::Grava(temporario, conteudo, 0600) == 0) {
        const std::string base = ConcatenaCaminho(GetNomeArquivoResposta(), pasta);
        // With .001 and .002 taken, the third attempt succeeds as .003. Only EEXIST moves on to
        // the next number, as another error would not be cured by a new name. When no name is
        // obtained, the temporary is removed below.
        for (int n = 1; n <= kMaximoBackups; ++n) {
            const int r = arquivotroca::RenomeiaSemSubstituir(
                temporario, TrocaExtensao(base, FormataTexto("%03i", n)));
            if (r == 0) return;
            if (r != EEXIST) break;
        }
    }
    sistemaarquivos::RemoveArquivo(temporario);
}

void CQHGeradorTEF::EfetuaBackupArquivoResposta() {
    std::string conteudo;
    Linhas linhas;
    // A single read without waiting: an absent or incomplete response is simply not backed up.
    if (LeArquivoCompleto(GetCaminhoResposta(), conteudo, linhas)) GravaBackup(conteudo);
}

std::string CQHGeradorTEF::GetNomeArquivoFromIdentificacao(const CQHDadosCupomTEF& registro,
                                                           bool naResposta, bool nosBackups) {
    // Changes the object's module, and with it the folders later calls use, not just those of this
    // search.
    m_modulo = registro.GetFlagModuloTef();
    auto confere = [&](const std::string& caminho) {
        CQHDadosCupomTEF lido;
        return GetIdentificacaoFromArquivoResposta(caminho, lido) &&
               lido.GetNumeroIdentificacao() == registro.GetNumeroIdentificacao() &&
               (registro.GetComando() == 0 || registro.GetComando() == lido.GetComando());
    };
    if (naResposta) {
        const std::string caminho = GetCaminhoResposta();
        // The existence check comes first because confere reads through LerArquivo, which would
        // pause and retry over a missing file.
        if (arquivotroca::Existe(caminho) && confere(caminho)) return caminho;
    }
    if (nosBackups) {
        const std::string pasta = GetDiretorioBackup();
        std::vector<std::string> nomes;
        if (!pasta.empty() && sistemaarquivos::ListaPasta(pasta, &nomes)) {
            for (const std::string& nome : nomes) {
                if (!ComecaComIntpos(nome)) continue;
                const std::string caminho = ConcatenaCaminho(nome, pasta);
                if (confere(caminho)) return caminho;
            }
        }
    }
    return {};
}

bool CQHGeradorTEF::RemoveArquivoBackup(int64_t numero) {
    GravaTrace("Remover arquivo de backup ID=%" PRId64 "...\n", numero);
    // Zero is reserved for removing every backup; any other number removes at most the one file
    // found for it.
    if (numero != 0) {
        CQHDadosCupomTEF registro;
        registro.SetNumeroIdentificacao(numero);
        const std::string caminho = GetNomeArquivoFromIdentificacao(registro, false, true);
        // No backup with that number counts as success, since there is nothing left to remove.
        return caminho.empty() || RemoveArquivo(caminho);
    }
    const std::string pasta = GetDiretorioBackup();
    std::vector<std::string> nomes;
    if (!pasta.empty() && sistemaarquivos::ListaPasta(pasta, &nomes)) {
        for (const std::string& nome : nomes)
            if (ComecaComIntpos(nome)) RemoveArquivo(ConcatenaCaminho(nome, pasta));
    }
    // In this mode the result is true even if a file could not be deleted; RemoveArquivo has
    // traced the failure.
    return true;
}

bool CQHGeradorTEF::RemoveTodosArquivosBackup() { return RemoveArquivoBackup(0); }

// ---- removal ----

bool CQHGeradorTEF::RemoveArquivo(const std::string& caminho) {
    GravaTrace("Remover arquivo [%s]...\n", caminho.c_str());
    for (int tentativa = 1; tentativa <= kTentativasRemocao; ++tentativa) {
        GravaTrace("Tentativa %i\n", tentativa);
        // A file already gone counts as removed, so a manager that takes it between two attempts
        // does not cause a failure.
        if (!arquivotroca::Existe(caminho) || sistemaarquivos::RemoveArquivo(caminho) == 0) {
            GravaTrace("Arquivo removido.\n");
            return true;
        }
        Relogio::Atual().Dorme(kPausaMs);
    }
    GravaTrace("Falha ao remover arquivo.\n");
    return false;
}

bool CQHGeradorTEF::RemoveArquivoSolicitacao() {
    GravaTrace("Remover arquivo de solicitação...\n");
    if (RemoveArquivo(ConcatenaCaminho(GetNomeArquivoSolicitacao(), GetDiretorioSolicitacao())))
        return true;
    SetAviso(kMsgFalhaRemoverSolicitacao);
    return false;
}

bool CQHGeradorTEF::RemoveArquivoStatus() {
    GravaTrace("Remover arquivo de status...\n");
    if (RemoveArquivo(GetCaminhoStatus())) return true;
    SetAviso(kMsgFalhaRemoverStatus);
    return false;
}

bool CQHGeradorTEF::RemoveArquivoResposta() {
    GravaTrace("Remover arquivo de resposta...\n");
    if (RemoveArquivo(GetCaminhoResposta())) return true;
    SetAviso(kMsgFalhaRemoverResposta);
    return false;
}

// ---- status and manager check ----

bool CQHGeradorTEF::ValidarArquivoStatus(const std::string& comando) {
    Linhas linhas;
    if (!LerArquivoStatus(linhas)) {
        SetAviso(kMsgFalhaLerResposta);
        return false;
    }
    Leiaute leiaute;
    CarregarCamposArquivoStatus(leiaute);
    for (const std::string& linha : linhas) {
        uint16_t campo = 0, indice = 0;
        std::string valor;
        InterpretarLinha(linha, campo, indice, valor);
        // Fields outside the status layout are skipped, so extra lines from a manager do not
        // invalidate its status.
        if (!ContemCampo(leiaute, campo)) continue;
        bool valido = true;
        switch (campo) {
            case 0:
                // The command must match exactly, including case, unlike in GetCodigoComando.
                valido = valor == comando;
                break;
            case 1:
                valido = ValidarNumeroIdentificacao(valor, 10);
                break;
            case 999:
                valido = valor == "0";
                break;
            default:
                break;
        }
        if (!valido) {
            // The first field that disagrees ends the check, and its place in the file goes into
            // the notice.
            SetAvisoInconsistencia(campo, indice, GetCaminhoStatus());
            return false;
        }
    }
    return true;
}

bool CQHGeradorTEF::AguardaStatus(const std::string& comando) {
    // Each round is a full ValidarArquivoStatus with its own limited attempts, so Continua is
    // asked only between rounds. On interruption the general read failure replaces whatever notice
    // the last round left.
    while (!ValidarArquivoStatus(comando)) {
        if (!Continua()) {
            SetAviso(kMsgFalhaLerResposta);
            return false;
        }
    }
    return true;
}

bool CQHGeradorTEF::VerificaGerenciadorAtivo(uint8_t modulo) {
    m_modulo = modulo;
    // A new number comes before anything is written, so a status left from an earlier exchange
    // cannot pass for the answer to this check.
    GerarNumeroIdentificacao();
    m_mensagemOperador.clear();
    // Stays false through every early return below and turns true only after the status has been
    // both validated and removed.
    m_sucesso = false;
    // Old files go before the new request is written; otherwise the leftover request could be
    // mistaken for one still waiting and the old status would be read first.
    if (!RemoveArquivoSolicitacao() || !RemoveArquivoStatus()) return false;
    if (!MontarArquivoATV()) return false;
    if (!ValidarArquivoStatus("ATV")) {
        // The warning of the check stands; a failed removal would replace it.
        CQHDadosErro erro;
        erro.Copiar(GetConexoes()->GetUltimoErro());
        // The manager did not answer properly, so the ATV request is withdrawn rather than left
        // for it to find later.
        RemoveArquivoSolicitacao();
        GetConexoes()->GetUltimoErro()->Copiar(&erro);
        return false;
    }
    // The acknowledgement is consumed here so the next command does not find it.
    if (!RemoveArquivoStatus()) return false;
    m_sucesso = true;
    return true;
}

bool CQHGeradorTEF::VerificaTodosGerenciadoresAtivos(uint8_t flags) {
    // Bit 0 stands for module 1 and bit 1 for a module that is refused. With flags 3, module 1 is
    // checked first and the refusal follows if it is active; with flags 0 nothing is checked and
    // the result is true.
    if ((flags & 1) != 0 && !VerificaGerenciadorAtivo(1)) {
        // Replaces the detailed notice of the check with the general one about an inactive
        // manager.
        SetAviso(kMsgGerenciadorInativo);
        return false;
    }
    if ((flags & 2) != 0) {
        SetAviso(kMsgModuloNaoSuportado);
        return false;
    }
    return true;
}
