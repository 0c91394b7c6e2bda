/*
 * Finds numbered messages in a text file, shows them in boxes and builds the fatal-error report. A
 * lookup goes from the folder setting to the file path and then through the file in blocks, line
 * by line, until the number matches; nothing is cached, so each lookup opens the file again.
 * Failures come back as a readable text together with the erro flag, so callers can show the text
 * in either case. All boxes leave through the current Apresentador with the same caption.
 */
#include "vbnucleo/base/QHMensagens.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "plataforma/Apresentador.h"
#include "plataforma/ArquivoPosix.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

constexpr size_t kBloco = 65536;

// The number field (characters 0 to 5) read as atoi reads it: leading blanks,
// a sign, then digits up to the first other character.
bool NumeroDaLinha(const char* linha, size_t tamanho, int32_t& numero) {
    size_t fim = tamanho < 6 ? tamanho : 6;
    size_t i = 0;
    while (i < fim && (linha[i] == ' ' || linha[i] == '\t')) ++i;
    bool negativo = false;
    if (i < fim && (linha[i] == '-' || linha[i] == '+')) negativo = linha[i++] == '-';
    // A field with no digit after the blanks and sign counts as number 0, not as a failure.
    if (i >= fim || linha[i] < '0' || linha[i] > '9') {
        numero = 0;
        return true;
    }
    // At most six digits are read, so n stays within 999999 and cannot overflow.
    int32_t n = 0;
    while (i < fim && linha[i] >= '0' && linha[i] <= '9') n = n * 10 + (linha[i++] - '0');
    numero = negativo ? -n : n;
    return true;
}

// The text starts at character 7, after the number field and one separator of any kind; a shorter
// line gives an empty text. A backslash followed by n becomes a line break, before another
// character it yields that character, and at the end of the line it is dropped.
std::string TextoDaLinha(const char* linha, size_t tamanho) {
    std::string r;
    for (size_t i = 7; i < tamanho; ++i) {
        char c = linha[i];
        if (c == '\\') {
            if (++i >= tamanho) break;
            r += linha[i] == 'n' ? '\n' : linha[i];
        } else {
            r += c;
        }
    }
    // Blanks are stripped after the escapes are resolved, so an escaped leading blank goes too.
    // Tabs and line breaks stay.
    size_t brancos = r.find_first_not_of(' ');
    return brancos == std::string::npos ? std::string() : r.substr(brancos);
}

}  // namespace

std::string LeMensagemDoArquivo(const std::string& arquivo, int32_t numero, bool& erro) {
    // Set up front so that every exit counts as a failure except the one that finds the message.
    erro = true;
    ArquivoPosix f;
    if (f.Abre(arquivo, ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0)
        return FormataTexto(
            "Não foi possível abrir o arquivo texto de Mensagens %s. Caso o caminho "
            "esteja correto, atualize o arquivo em questão.",
            arquivo.c_str());
    std::vector<char> bloco(kBloco);
    int64_t posicao = 0;
    for (;;) {
        size_t lidos = 0;
        if (f.Le(posicao, bloco.data(), kBloco, &lidos) != 0)
            return FormataTexto(
                "Não foi possível ler o arquivo texto de Mensagens %s. Atualize o "
                "arquivo em questão.",
                arquivo.c_str());
        if (lidos == 0) break;
        // A read shorter than the block is taken as the end of the file, which lets a last line
        // without a line break count as whole.
        bool ultimo = lidos < kBloco;
        size_t inicio = 0;
        while (inicio < lidos) {
            size_t fim = inicio;
            while (fim < lidos && bloco[fim] != '\n') ++fim;
            if (fim == lidos && !ultimo) break;  // cut by the block: read it again whole
            size_t tamanho = fim - inicio;
            const char* linha = bloco.data() + inicio;
            size_t semCr = tamanho;
            // The line ends at its first CR, so files with CRLF and with LF alone read the same.
            for (size_t i = 0; i < tamanho; ++i)
                if (linha[i] == '\r') {
                    semCr = i;
                    break;
                }
            int32_t achado = 0;
            // The length test keeps blank lines out, as their field would read as number 0.
            if (NumeroDaLinha(linha, semCr, achado) && achado == numero && semCr > 0) {
                erro = false;
                return TextoDaLinha(linha, semCr);
            }
            inicio = fim + 1;
        }
        if (ultimo) break;
        // A line longer than the whole block can never be read whole.
        if (inicio == 0) break;
        // Moves to the start of the cut line, not by a full block. If the cut line starts at
        // 65520, the next read begins there and sees it from its first character.
        posicao += static_cast<int64_t>(inicio);
    }
    return FormataTexto("Não foi possível encontrar a mensagem %d. Atualize o arquivo %s ", numero,
                   arquivo.c_str());
}

std::string LeMensagem(int32_t numero, bool& erro) {
    std::string pasta = GetDiretorioMensagens();
    if (pasta.empty()) {
        erro = true;
        return "Não foi possível ler do registry o diretório de mensagens";
    }
    return LeMensagemDoArquivo(ConcatenaCaminho("zvqhmens.txt", pasta), numero, erro);
}

std::string GetTituloMensagens() { return GetNomeProduto(PRODUTO_PAF); }

// An empty message that was found shows no box at all, unlike a missing one, which shows a
// warning.
int MostraMensagem(int32_t numero, uint32_t estilo) {
    bool erro = false;
    std::string texto = LeMensagem(numero, erro);
    if (erro) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, texto);
        return 0;
    }
    if (texto.empty()) return 0;
    return Apresentador::Atual().Mostra({numero, texto, GetTituloMensagens(), estilo});
}

int MostraMensagemTexto(int32_t tipo, const std::string& texto) {
    uint32_t estilo;
    switch (tipo) {
        case TIPO_MENSAGEM_PERGUNTA:
            // With the second button as default, Enter answers No.
            estilo = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
            break;
        case TIPO_MENSAGEM_ERRO:
            estilo = MB_OK | MB_ICONERROR;
            break;
        case TIPO_MENSAGEM_INFORMACAO:
            estilo = MB_OK | MB_ICONINFORMATION;
            break;
        default:
            estilo = MB_OK | MB_ICONWARNING;
            break;
    }
    return Apresentador::Atual().Mostra({0, texto, GetTituloMensagens(), estilo});
}

std::string MontaRelatorioErroFatal(uint32_t codigo, int32_t numero, int32_t componente,
                                    const std::string& fonte, int32_t linha,
                                    const std::string& compilacao) {
    // A lost server is said in words first; the details stay for support.
    const std::string perda =
        EhServidorPerdido(static_cast<int32_t>(codigo)) ? std::string(kTextoServidorPerdido) + "\n\n"
                                                        : std::string();
    // Facility is bits 16 to 28 of the status and Code the low 16 bits: 0x800407C8 gives 4 and
    // 1992, and HR prints the whole value as signed, -2147219512.
    return perda + FormataTexto(
        "Informações para a identificação da causa do erro:\n"
        "HR: %i - Facility: %i - Code: %i\n"
        "Nro.: %i\n"
        "Componente: %i\n"
        "Fonte: %s\n"
        "Linha: %i\n"
        "Compilação: %s",
        static_cast<int32_t>(codigo), static_cast<int32_t>((codigo >> 16) & 0x1FFF),
        static_cast<int32_t>(codigo & 0xFFFF), numero, componente, fonte.c_str(), linha,
        compilacao.c_str());
}

void ReportaErroFatal(uint32_t codigo, int32_t numero, int32_t componente, const std::string& fonte,
                      int32_t linha, const std::string& compilacao) {
    std::string relatorio =
        MontaRelatorioErroFatal(codigo, numero, componente, fonte, linha, compilacao);
    Apresentador::Atual().MostraErroFatal(
        {0, relatorio, GetTituloMensagens(), MB_OK | MB_ICONERROR});
    // Must not return, because the header declares this function noreturn; leaving by an
    // exception, as the tests do, is allowed.
    Apresentador::Encerra(3);
}
