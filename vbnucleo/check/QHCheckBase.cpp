/*
 * Builds the report lines of a data-file check, opens and measures the files, and walks their
 * records through a routine given by the caller. The file loops check size and first record, then
 * hand over to PercorreRegistros, which reads in blocks and calls the routine once for each record
 * it could read. The walk keeps PosicaoRegistro current and the period loop sets PeriodoAtual;
 * checks called from the routine depend on both. Trouble in a file becomes a line in
 * ListaMensagens, while a negative status from a routine passes up through the frames and leaves
 * out their closing lines.
 */
#include "vbnucleo/check/QHCheckBase.h"

#include <algorithm>
#include <vector>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/PrazoChamada.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace mensagenscheck;

namespace {

// Bytes a file walk reads at a time.
constexpr uint32_t kBlocoLeitura = 256 * 1024;

// Splits a path into its folder (with the slash) and its name.
void SeparaCaminho(const std::string& caminho, std::string* pasta, std::string* nome) {
    // Only '/' separates: "/base/X20240131.DAT" gives "/base/" and "X20240131.DAT". Without a
    // slash the folder is empty and the name is the whole path.
    const size_t barra = caminho.rfind('/');
    *pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
    *nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// The period of a name prefix + digits + ".DAT": exactly 8 digits for a day
// or 6 for a month; 0 for any other name (a family whose prefix begins
// another family's, such as a coupon file and its items, keeps to its own).
uint32_t PeriodoDoNome(const std::string& nome, const std::string& prefixo, bool dia) {
    const size_t digitos = dia ? 8 : 6;
    // The 4 is the length of ".DAT". With prefix "AB" a day name has 14 characters, so
    // "ABC20240131.DAT" with its 15 is refused here. The test also keeps the subtraction below
    // from going under zero.
    if (nome.size() != prefixo.size() + digitos + 4) return 0;
    if (nome.compare(0, prefixo.size(), prefixo) != 0) return 0;
    if (nome.compare(nome.size() - 4, 4, ".DAT") != 0) return 0;
    uint32_t periodo = 0;
    for (size_t i = prefixo.size(); i < prefixo.size() + digitos; ++i) {
        if (nome[i] < '0' || nome[i] > '9') return 0;
        // Eight digits reach at most 99999999, which fits in 32 bits. A name whose digits are all
        // zero ends up as 0 and so counts as no match.
        periodo = periodo * 10 + static_cast<uint32_t>(nome[i] - '0');
    }
    return periodo;
}

}  // namespace

CQHCheckBase::CQHCheckBase() : m_arquivos(std::make_unique<CQHArquivos>()) {}

CQHCheckBase::~CQHCheckBase() {
    // The derived object is already gone here, so a virtual call made during this step resolves no
    // lower than this class.
    if (EstaInicializado()) Finaliza();
    // Both pointers are only dropped, not deleted: the list and the buffer belong to others.
    ListaMensagens = nullptr;
    CheckBuffer = nullptr;
}

long CQHCheckBase::OnInicializa() {
    return m_arquivos->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
}

std::string CQHCheckBase::FormataMensagemV(const char* formato,
                                           std::span<const ValorMensagem> valores) {
    std::string saida;
    size_t proximo = 0;
    auto numero = [&]() -> uint64_t {
        // A missing value, or a text where a number is wanted, gives 0 but still uses up its
        // place, so later markers stay in step: "%u %s" with the texts "x" and "y" gives "0 y".
        return proximo < valores.size() && !valores[proximo].texto ? valores[proximo++].numero
                                                                   : (proximo++, 0);
    };
    for (const char* p = formato; *p != '\0'; ++p) {
        if (*p != '%') {
            saida += *p;
            continue;
        }
        const std::string_view resto(p + 1);
        if (resto.starts_with("%")) {
            saida += '%';
            p += 1;
        } else if (resto.starts_with("I64d")) {
            // The cast brings back the sign: -1 is stored as 64 set bits and prints as -1 here,
            // while %u would print its low half, 4294967295.
            saida += std::to_string(static_cast<int64_t>(numero()));
            // p stands on the percent sign, so adding 4 puts it on the final 'd' and the loop's
            // own ++p moves past it. The other branches count the same way.
            p += 4;
        } else if (resto.starts_with("lu")) {
            saida += std::to_string(static_cast<uint32_t>(numero()));
            p += 2;
        } else if (resto.starts_with("hu")) {
            // Only 16 bits survive the cast: 70000 prints as 4464.
            saida += std::to_string(static_cast<uint16_t>(numero()));
            p += 2;
        } else if (resto.starts_with("u")) {
            saida += std::to_string(static_cast<uint32_t>(numero()));
            p += 1;
        } else if (resto.starts_with("d")) {
            saida += std::to_string(static_cast<int32_t>(numero()));
            p += 1;
        } else if (resto.starts_with("s")) {
            if (proximo < valores.size() && valores[proximo].texto)
                saida += valores[proximo].conteudo;
            // The value is used up even when it was a number and nothing was printed.
            ++proximo;
            p += 1;
        } else {
            // An unknown marker, or a percent sign at the very end, is printed as it stands and
            // takes no value; the letters after it follow as plain text.
            saida += '%';
        }
    }
    return saida;
}

void CQHCheckBase::AdicionaMensagem(const std::string& texto, uint8_t tipo) {
    // Without a list the checks still run, but their lines are dropped.
    if (texto.empty() || ListaMensagens == nullptr) return;
    CQHDadosTipoMensagem mensagem;
    mensagem.SetTipoMensagem(tipo);
    mensagem.SetMensagem(texto);
    ListaMensagens->Adiciona(mensagem);
}

// On false the failure line is already written, so a caller only has to return.
bool CQHCheckBase::AbreArquivoCheck(CQHArqEx* arquivo, const std::string& caminho,
                                    uint32_t tamanho) {
    if (arquivo->Abre(caminho, 'L', tamanho, false, true) != 0 || !arquivo->EstaAberto()) {
        AdicionaMensagem(kFalhaAbrir, CQHDadosTipoMensagem::kErro);
        return false;
    }
    return true;
}

void CQHCheckBase::VerificaTamanhoArquivo(CQHArqEx* arquivo) {
    if (!arquivo->EstaAberto()) arquivo->AbreArquivo();
    // A file that will not open counts as length 0, so it ends in the empty-file warning below.
    const uint64_t tamanho = arquivo->EstaAberto() ? arquivo->GetLength() : 0;
    const uint32_t registro = arquivo->GetTamanhoRegistro();
    // With 128-byte records, 1000 bytes leave a remainder of 104: the last record is cut short.
    if (registro != 0 && tamanho % registro != 0)
        AdicionaMensagem(kTamanhoArquivo, CQHDadosTipoMensagem::kErro);
    // One record or less means there is at most record 0, so no data records.
    if (tamanho <= registro) AdicionaMensagem(kArquivoVazio, CQHDadosTipoMensagem::kAviso);
}

// Record 0 must be readable and hold only zero bytes; in such files the data starts at record 1.
// The size check comes first and may open the file.
void CQHCheckBase::VerificaRegistroZero(CQHArqEx* arquivo) {
    VerificaTamanhoArquivo(arquivo);
    std::vector<uint8_t> registro(arquivo->GetTamanhoRegistro(), 0);
    const bool lido = arquivo->LeRegistro(0, registro.data()) == 0;
    if (!lido || std::any_of(registro.begin(), registro.end(), [](uint8_t b) { return b != 0; }))
        AdicionaMensagem(kRegistroZero, CQHDadosTipoMensagem::kErro);
}

void CQHCheckBase::VerificaRegistroUnico(CQHArqEx* arquivo) {
    const uint32_t registro = arquivo->GetTamanhoRegistro();
    if (registro == 0 || arquivo->GetLength() / registro != 1)
        AdicionaMensagem(kRegistroUnico, CQHDadosTipoMensagem::kErro);
}

void CQHCheckBase::PercorreRegistros(CQHArqEx* arquivo, int64_t primeiro, int64_t ultimo,
                                     const RotinaRegistro& rotina) {
    const uint32_t tamanho = arquivo->GetTamanhoRegistro();
    if (tamanho == 0) return;
    // A walk reads its file from start to end: large blocks past the
    // engine's 32 KB window keep up with the disk.
    const uint32_t porBloco = std::max<uint32_t>(1, kBlocoLeitura / tamanho);
    // Kept from file to file (a fresh block per day file is paid in page
    // faults); taken out while in use, so a walk inside a walk has its own.
    Bloco proprio = std::move(m_bloco);
    // The block only grows, so a walk over smaller records reuses the larger one.
    if (proprio.tamanho < size_t{porBloco} * tamanho) {
        // Not zeroed: every byte used is read first.
        proprio.tamanho = size_t{porBloco} * tamanho;
        proprio.dados.reset(new uint8_t[proprio.tamanho]);
    }
    uint8_t* const bloco = proprio.dados.get();
    int64_t posicao = primeiro;
    // A check run by a server's call stops at its budget or at a stop (the
    // call then answers that it was ended); from the command line it never does.
    while (posicao <= ultimo && !prazo_chamada::Esgotado()) {
        // The last request is cut to what is left: 1000-byte records go 262 to a block, so for
        // records 1 to 300 the requests are 262 and then 38.
        const auto pedido =
            static_cast<uint32_t>(std::min<int64_t>(porBloco, ultimo - posicao + 1));
        uint32_t lidos = 0;
        arquivo->LeRegistros(posicao, bloco, pedido, &lidos);
        for (uint32_t i = 0; i < lidos; ++i, ++posicao) {
            // Set before the routine runs, because AdicionaRegistro puts this position at the head
            // of its lines.
            PosicaoRegistro = posicao;
            rotina(bloco + size_t{i} * tamanho);
        }
        // Only the count tells a short read. If 10 of 262 records come from position 1, records 1
        // to 10 are handled, 11 is read alone below and the next block starts at 12.
        if (lidos == pedido) continue;
        // The record that did not come is read alone: its failure is its own line.
        PosicaoRegistro = posicao;
        // Clears what an earlier record left in the block before this read.
        std::fill(bloco, bloco + tamanho, 0);
        if (arquivo->LeRegistro(posicao, bloco) != 0) {
            AdicionaMensagem(FormataMensagem(kFalhaLer, posicao), CQHDadosTipoMensagem::kErro);
        } else {
            rotina(bloco);
        }
        // Moves on after a failure too; otherwise the loop would ask for the same bad record again
        // and again.
        ++posicao;
    }
    // If a walk inside this one left its own block in the member, that block is freed here and
    // this one is kept.
    m_bloco = std::move(proprio);
}

long CQHCheckBase::VerificaArquivo(const std::string& caminho, CQHArqEx* arquivo, uint32_t tamanho,
                                   const RotinaRegistro& rotina) {
    std::unique_ptr<CQHArqEx> proprio;
    if (arquivo == nullptr) {
        proprio = std::make_unique<CQHArqEx>();
        if (!AbreArquivoCheck(proprio.get(), caminho, tamanho)) return 0;
        arquivo = proprio.get();
    }
    VerificaRegistroZero(arquivo);
    // Record 0 is left out. 1000 bytes of 128-byte records give 7 whole ones, so 1 to 6 are
    // walked; an empty file gives -1 as the end and the loop does not run. tamanho must not be 0.
    PercorreRegistros(arquivo, 1, static_cast<int64_t>(arquivo->GetLength() / tamanho) - 1, rotina);
    // Only a file opened here is closed here; one that was passed in stays open for its owner.
    if (proprio) proprio->Fecha();
    return 0;
}

long CQHCheckBase::VerificaArquivoUnico(const std::string& caminho, uint32_t tamanho,
                                        const RotinaRegistro& rotina) {
    CQHArqEx arquivo;
    if (!AbreArquivoCheck(&arquivo, caminho, tamanho)) return 0;
    VerificaRegistroUnico(&arquivo);
    // Starts at 0 because record 0 holds the data in this kind of file.
    PercorreRegistros(&arquivo, 0, static_cast<int64_t>(arquivo.GetLength() / tamanho) - 1, rotina);
    arquivo.Fecha();
    return 0;
}

std::vector<std::string> CQHCheckBase::ArquivosPeriodo(const std::string& prefixo, bool dia) {
    std::string pasta;
    std::string inicio;
    SeparaCaminho(prefixo, &pasta, &inicio);
    std::vector<std::string> nomes;
    std::vector<std::string> caminhos;
    // A folder that cannot be listed gives an empty result and no line.
    if (!sistemaarquivos::ListaPasta(pasta.empty() ? "." : pasta, &nomes)) return caminhos;
    // Byte order of the names, so that one base always gives one report.
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& nome : nomes) {
        if (PeriodoDoNome(nome, inicio, dia) == 0) continue;
        if (sistemaarquivos::PastaExiste(pasta + nome)) continue;
        caminhos.push_back(pasta + nome);
    }
    return caminhos;
}

long CQHCheckBase::VerificaArquivosPeriodo(const std::string& prefixo, bool dia, uint32_t tamanho,
                                           const RotinaRegistro& rotina) {
    std::string pasta;
    std::string inicio;
    SeparaCaminho(prefixo, &pasta, &inicio);
    long resultado = 0;
    for (const std::string& caminho : ArquivosPeriodo(prefixo, dia)) {
        // ArquivosPeriodo puts this same folder in front of each name, so cutting its length
        // leaves the bare name.
        const uint32_t periodo = PeriodoDoNome(caminho.substr(pasta.size()), inicio, dia);
        // A file that does not open has its line already; the walk ends with the last status, not
        // with an error.
        if (!VerificaArquivoPeriodo(caminho, periodo, dia, tamanho, rotina, &resultado)) break;
        if (resultado < 0) return resultado;
    }
    return resultado;
}

bool CQHCheckBase::VerificaArquivoPeriodo(const std::string& caminho, uint32_t periodo, bool dia,
                                          uint32_t tamanho, const RotinaRegistro& rotina,
                                          long* resultado) {
    // Must be set before the records are walked: VerificaFilhosPeriodo opens the child files of
    // this period.
    PeriodoAtual = periodo;
    CQHArqEx arquivo;
    if (arquivo.Abre(caminho, 'L', tamanho, false, true) != 0 || !arquivo.EstaAberto()) {
        AdicionaMensagem(kFalhaAbrir, CQHDadosTipoMensagem::kErro);
        return false;
    }
    AdicionaMensagem(FormataMensagem(dia ? kMovimentosDia : kMovimentosMes, periodo),
                     CQHDadosTipoMensagem::kInformacao);
    *resultado = VerificaArquivo(std::string(), &arquivo, tamanho, rotina);
    arquivo.Fecha();
    return true;
}

long CQHCheckBase::ExecutaGrupo(uint8_t pedido, const char* secao,
                                const std::function<long()>& arquivos) {
    // A group that was not asked for leaves no trace in the report, not even its header.
    if (pedido == 0) return 0;
    AdicionaMensagem(FormataMensagem(kInicioSecao, secao), CQHDadosTipoMensagem::kCabecalho);
    const long resultado = arquivos();
    // A section without its end line therefore means that the routine returned a negative status.
    if (resultado >= 0)
        AdicionaMensagem(FormataMensagem(kFimSecao, secao), CQHDadosTipoMensagem::kCabecalho);
    return resultado;
}

long CQHCheckBase::ExecutaArquivo(const char* rotulo, const std::function<long()>& rotina) {
    AdicionaMensagem(FormataMensagem(kInicioArquivo, rotulo), CQHDadosTipoMensagem::kInformacao);
    const long resultado = rotina();
    if (resultado < 0) return resultado;
    AdicionaMensagem(FormataMensagem(kFimArquivo, rotulo), CQHDadosTipoMensagem::kInformacao);
    return resultado;
}
