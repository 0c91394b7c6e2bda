/*
 * Helpers shared by the screens: message boxes, product folders and settings, temporary file names
 * and window titles. Message numbers become text through LeMensagemOuAvisa, and each box goes out
 * through Mostra to the current Apresentador, which returns the answer. Most lookups report a
 * missing value as an empty string or a code instead of throwing. The temporary file routines
 * build on each other: random letters, then a name, then a file created under that name.
 */
#include "vbtelas/kit/RotinasTela.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "plataforma/Apresentador.h"
#include "plataforma/ArquivoIni.h"
#include "plataforma/ArquivoTemporario.h"
#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHConfiguracao.h"

namespace {

constexpr long kProdutoNaoEncontrado = 16217;
const char* const kChaveRevevuvo = "SOFTWARE\\ZV Revevuvo\\";

struct LinhaProduto {
    int32_t tipo;
    const char* sigla;
};
// Only the rows the system uses; the others name products it never reads.
constexpr LinhaProduto kProdutos[] = {
    {PRODUTO_VELMO_EMPRESARIAL, "VE"},
    {PRODUTO_PAF, "RR"},
};

uint32_t EstiloDoTipo(int32_t tipo) {
    switch (tipo) {
        // The second button, No, is the default, so a hasty Enter does not confirm.
        case TIPO_MENSAGEM_PERGUNTA: return MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
        case TIPO_MENSAGEM_ERRO: return MB_OK | MB_ICONERROR;
        case TIPO_MENSAGEM_INFORMACAO: return MB_OK | MB_ICONINFORMATION;
        default: return MB_OK | MB_ICONWARNING;
    }
}

int Mostra(int32_t numero, const std::string& texto, uint32_t estilo, wxWindow* dono) {
    CaixaMensagem caixa;
    caixa.numero = numero;
    caixa.texto = texto;
    caixa.titulo = GetTituloMensagens();
    caixa.estilo = estilo;
    caixa.dono = dono;
    return Apresentador::Atual().Mostra(caixa);
}

// Either slash counts as an ending, and an empty folder stays empty, since adding a slash would
// turn it into the root.
std::string ComBarra(std::string pasta) {
    if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\') pasta += '/';
    return pasta;
}

bool LeMensagemOuAvisa(int32_t numero, wxWindow* dono, std::string& texto) {
    bool erro = false;
    texto = LeMensagem(numero, erro);
    if (erro) {
        // On an error texto holds the text to show in place of the message. It goes out as plain
        // text, without another lookup by number. An empty message without an error also gives
        // false, but shows nothing.
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, texto, dono);
        return false;
    }
    return !texto.empty();
}

}  // namespace

int MostraMensagem(wxWindow* dono, int32_t numero, uint32_t estilo) {
    std::string texto;
    if (!LeMensagemOuAvisa(numero, dono, texto)) return 0;
    return Mostra(numero, texto, estilo, dono);
}

int MostraMensagemFormatada(wxWindow* dono, int32_t numero, uint32_t estilo, ...) {
    std::string formato;
    if (!LeMensagemOuAvisa(numero, dono, formato)) return 0;
    va_list args, copia;
    va_start(args, estilo);
    // The first vsnprintf uses up args, so the second, which really writes, needs its own copy.
    // The arguments must match the marks in the stored message, which the compiler cannot check
    // here.
    va_copy(copia, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = std::vsnprintf(nullptr, 0, formato.c_str(), args);
    std::string texto;
    // n leaves out the closing zero, hence the extra byte in the buffer. When formatting fails or
    // gives nothing, the box still appears, with an empty text.
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), formato.c_str(), copia);
        texto.assign(buffer.data(), static_cast<size_t>(n));
    }
#pragma GCC diagnostic pop
    va_end(copia);
    va_end(args);
    return Mostra(numero, texto, estilo, dono);
}

int MostraMensagemTexto(int32_t tipo, const std::string& texto, wxWindow* dono) {
    return Mostra(0, texto, EstiloDoTipo(tipo), dono);
}

void TrataMensagemErro(int32_t tipo, uint32_t resultado, uint32_t servidor, int32_t numero,
                       const std::string& texto, wxWindow* dono, int32_t linha) {
    switch (tipo) {
        case TIPO_ERRO_AVISO:
            MostraMensagem(dono, numero, MB_OK | MB_ICONWARNING);
            break;
        case TIPO_ERRO_QUESTIONAMENTO:
            MostraMensagem(dono, numero, MB_YESNO | MB_ICONQUESTION);
            break;
        case TIPO_ERRO_ERRO:
            ReportaErroFatal(resultado, numero, static_cast<int32_t>(servidor), "QHMensagemErro",
                             linha, __DATE__);
        case TIPO_ERRO_AVISO_PERSONALIZADO:
            Mostra(0, texto, MB_OK | MB_ICONWARNING, dono);
            break;
        default:
            break;
    }
}

std::string GetSiglaProduto(int32_t tipoProduto) {
    for (const auto& p : kProdutos)
        if (p.tipo == tipoProduto) return p.sigla;
    return {};
}

std::string GetPastaLocalVelmo() { return GetPastaRegistro("LocalVelmo"); }

// Letter case does not matter: "ve" finds "VE". An unknown sigla and a product without a Path in
// the registry give the same code, both with pasta left empty.
long GetPastaProdutoPorSigla(const std::string& sigla, std::string& pasta) {
    pasta.clear();
    for (const auto& p : kProdutos) {
        if (strcasecmp(p.sigla, sigla.c_str()) != 0) continue;
        auto valor = Registro::LeTexto(Colmeia::Maquina,
                                       std::string(kChaveRevevuvo) + GetNomeProduto(p.tipo), "Path");
        if (!valor) return kProdutoNaoEncontrado;
        pasta = ComBarra(*valor);
        return 0;
    }
    return kProdutoNaoEncontrado;
}

// A value that is missing and one that is empty look the same to the caller. Any root other than
// CurrentUser reads the machine's hive.
void LeValorRegistro(const std::string& nome, std::string& texto, RaizRegistro raiz,
                     const std::string& subchave, const std::string& maquina) {
    texto.clear();
    if (!Registro::EhEstaMaquina(maquina)) return;  // another machine: not available
    Colmeia colmeia = raiz == RaizRegistro::CurrentUser ? Colmeia::Usuario : Colmeia::Maquina;
    texto = Registro::LeTexto(colmeia, subchave, nome).value_or(std::string());
}

long GravaUltimaEmpresa(const std::string& empresa) {
    constexpr long kErroAcessoNegado = 5;
    constexpr const char* kChave = "Software\\ZV Revevuvo";
    // Every login writes it and it is the same company as a rule: a write
    // rewrites and syncs the user's settings file on the way to the login.
    if (Registro::LeTexto(Colmeia::Usuario, kChave, "PrevEmp") == empresa) return 0;
    return Registro::GravaTexto(Colmeia::Usuario, kChave, "PrevEmp", empresa)
               ? 0
               : kErroAcessoNegado;
}

int GetModeloBalanca() { return ArquivoIni::LeInteiro(GetArquivoIniPAF(), "Balanca", "Modelo", 0); }

std::string GetExtensaoArquivo(const char* caminho) {
    if (!caminho) return {};
    const char* ponto = std::strrchr(caminho, '.');
    if (!ponto) return {};
    // The last dot belongs to a folder when a slash follows it: "a.b/nome" has no extension, while
    // "x.tar.gz" gives "gz".
    if (std::strchr(ponto, '\\') || std::strchr(ponto, '/')) return {};
    return ponto + 1;
}

std::string SorteiaCaracteresNome(size_t quantidade,
                                  const std::function<bool(void*, size_t)>& fonte) {
    static const char kAlfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string letras;
    while (letras.size() < quantidade) {
        unsigned char bytes[8];
        if (!fonte(bytes, sizeof bytes)) return {};
        for (unsigned char b : bytes) {
            // 252 = 7 * 36: values past it are dropped to keep the draw even.
            if (b >= 252 || letras.size() == quantidade) continue;
            letras += kAlfabeto[b % 36];
        }
    }
    return letras;
}

std::string GetNomeArquivoTemporario() {
    static std::atomic<int> contador{0};
    std::string letras = SorteiaCaracteresNome(3, arquivotemporario::BytesAleatorios);
    // The counter is atomic, so two threads never get the same number and their names differ even
    // when the letters agree: "K7Q0.tmp", "K7Q1.tmp".
    int n = contador.fetch_add(1);
    return letras + std::to_string(n) + ".tmp";
}

// Returns the path of a file that already exists and is the caller's to remove, or an empty
// string. A name already taken leads to another try, up to 100; any other error ends the search,
// as a new name would not cure it. The folder must end in a separator, since the name is simply
// appended.
std::string CriaArquivoTemporarioTela() {
    std::string pasta = GetDiretorioTemporario();
    if (pasta.empty()) return {};
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = GetNomeArquivoTemporario();
        if (nome.size() < 8) return {};  // the random source failed
        int r = arquivotemporario::CriaExclusivo(pasta + nome);
        if (r == 0) return pasta + nome;
        if (r != EEXIST) return {};
    }
    return {};
}

std::string GetSufixoMenuFiscal() { return " - (Menu Fiscal - Ctrl+M)"; }

std::string AjustaTituloMenuFiscal(const std::string& titulo, bool permitido) {
    std::string t = titulo;
    std::size_t p = t.find(GetSufixoMenuFiscal());
    // Cutting before adding keeps repeated calls from piling up suffixes. Everything from the
    // suffix on is dropped, so "Vendas - (Menu Fiscal - Ctrl+M)" becomes "Vendas" when permitido
    // is false and stays the same when true.
    if (p != std::string::npos) t.erase(p);
    if (permitido) t += GetSufixoMenuFiscal();
    return t;
}
