#include "vbnucleo/geradores/QHGeradorArquivo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

const char* const kPastaArquivosEletronicos = "Arquivos-Eletronicos";

// The layouts of the sort under way. Per thread, so generators on different
// threads never see each other's layouts.
thread_local CQHGeradorArquivo::Leiaute t_ordenacao;
thread_local CQHGeradorArquivo::Leiaute t_leiaute;

void CriaSeFaltar(const std::string& pasta) {
    if (!sistemaarquivos::PastaExiste(pasta)) sistemaarquivos::CriaPasta(pasta, 0777);
}

// Where field `numero` starts in a line of the layout: the widths of the
// fields before its first entry, or of all fields when it has none.
size_t InicioCampo(const CQHGeradorArquivo::Leiaute& leiaute, uint16_t numero) {
    size_t inicio = 0;
    for (int i = 0; i < leiaute.GetQuantidade(); ++i) {
        const REG_QH_CAMPO_LEIAUTE campo = leiaute.Get(i);
        if (campo.NumeroCampo == numero) break;
        inicio += campo.Tamanho;
    }
    return inicio;
}

// strncmp of the two lines from `inicio` over `largura` bytes; past its end a
// line reads as a zero byte, so a short line compares as if it ended there.
int ComparaTrecho(std::string_view a, std::string_view b, size_t inicio, size_t largura) {
    for (size_t i = inicio; i < inicio + largura; ++i) {
        const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        if (ca != cb) return static_cast<int>(ca) - static_cast<int>(cb);
        if (ca == 0) break;
    }
    return 0;
}

// strncmp stops at the first zero byte: a line ends there.
std::string_view AteZero(const std::string& linha) {
    return std::string_view(linha).substr(0, linha.find('\0'));
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

CQHGeradorArquivo::~CQHGeradorArquivo() { Finaliza(); }

std::string CQHGeradorArquivo::GetDiretorioDestino() {
    const std::string empresa = GetEmpresa();
    // The code comes from the caller's initialisation: it may name a folder
    // only when it is a plain company code.
    if (!CodigoEmpresaValido(empresa)) {
        if (GetPodeMostrarMensagens())
            MostraMensagem(MENSAGEM_CODIGO_EMPRESA_INVALIDO, MB_OK | MB_ICONWARNING);
        return {};
    }
    const std::string arquivos = ConcatenaCaminho(kPastaArquivosEletronicos, GetPastaInstalacao());
    CriaSeFaltar(arquivos);
    const std::string destino = ConcatenaCaminho(empresa, arquivos);
    CriaSeFaltar(destino);
    return destino;
}

void CQHGeradorArquivo::EscreveLinhas(std::string& conteudo, const Linhas& linhas) {
    for (const std::string& linha : linhas) {
        conteudo += linha;
        conteudo += NewLine();
    }
}

bool CQHGeradorArquivo::GravaConteudo(const std::string& caminho, const std::string& conteudo) {
    return gravacao::Grava(caminho, conteudo);
}

void CQHGeradorArquivo::Ordena(const Leiaute& ordenacao, const Leiaute& leiaute, Linhas& linhas) {
    t_ordenacao = ordenacao;
    t_leiaute = leiaute;
    if (linhas.size() < 2 || ordenacao.GetQuantidade() == 0) return;
    // Each line's sort fields are taken out once, cut at the line's first
    // zero byte and zero-filled to their widths: memcmp of two such fields
    // is then ComparaOrdenacao's strncmp, without finding the fields again
    // at every comparison.
    struct Chave {
        size_t inicio, largura, deslocamento;
        bool decrescente;
    };
    std::vector<Chave> chaves;
    size_t tamanho = 0;
    for (int i = 0; i < ordenacao.GetQuantidade(); ++i) {
        const REG_QH_CAMPO_LEIAUTE campo = ordenacao.Get(i);
        chaves.push_back({InicioCampo(leiaute, campo.NumeroCampo), campo.Tamanho, tamanho,
                          campo.Decrescente != 0});
        tamanho += campo.Tamanho;
    }
    std::string valores(tamanho * linhas.size(), '\0');
    for (size_t l = 0; l < linhas.size(); ++l) {
        const std::string_view linha = AteZero(linhas[l]);
        for (const Chave& c : chaves) {
            if (c.inicio >= linha.size()) continue;
            const size_t n = std::min(c.largura, linha.size() - c.inicio);
            valores.replace(l * tamanho + c.deslocamento, n, linha.data() + c.inicio, n);
        }
    }
    std::vector<uint32_t> ordem(linhas.size());
    for (size_t i = 0; i < ordem.size(); ++i) ordem[i] = static_cast<uint32_t>(i);
    // Stable, so a file generated twice from the same data comes out the same.
    std::stable_sort(ordem.begin(), ordem.end(), [&](uint32_t a, uint32_t b) {
        const char* va = valores.data() + a * tamanho;
        const char* vb = valores.data() + b * tamanho;
        for (const Chave& c : chaves) {
            const int r = std::memcmp(va + c.deslocamento, vb + c.deslocamento, c.largura);
            if (r != 0) return (c.decrescente ? -r : r) < 0;
        }
        return false;
    });
    Linhas ordenadas;
    ordenadas.reserve(linhas.size());
    for (uint32_t i : ordem) ordenadas.push_back(std::move(linhas[i]));
    linhas = std::move(ordenadas);
}

int CQHGeradorArquivo::ComparaOrdenacao(const std::string& linha1, const std::string& linha2) {
    const std::string_view a = AteZero(linha1);
    const std::string_view b = AteZero(linha2);
    for (int i = 0; i < t_ordenacao.GetQuantidade(); ++i) {
        const REG_QH_CAMPO_LEIAUTE campo = t_ordenacao.Get(i);
        const int resultado =
            ComparaTrecho(a, b, InicioCampo(t_leiaute, campo.NumeroCampo), campo.Tamanho);
        if (resultado != 0) return campo.Decrescente ? -resultado : resultado;
    }
    return 0;
}

int64_t CQHGeradorArquivo::RecuperaNumero(const std::string& texto) {
    double valor = 0.0;
    VarR8FromCy(ConverteTextoParaValor(texto), &valor);
    return static_cast<int64_t>(std::trunc(valor));
}

CURRENCY CQHGeradorArquivo::RecuperaValor(const std::string& texto, bool separador,
                                          int32_t decimais) {
    std::string semVirgulas = texto;
    semVirgulas.erase(std::remove(semVirgulas.begin(), semVirgulas.end(), ','), semVirgulas.end());
    CURRENCY valor = ConverteTextoParaValor(semVirgulas);

    if (!separador) {
        // Through a double on purpose: the implied decimals divide the digits
        // (a negative count multiplies); a result out of range keeps the digits.
        double d = 0.0;
        VarR8FromCy(valor, &d);
        VarCyFromR8(d / std::pow(10.0, decimais), &valor);
    }

    int16_t casas = 4;
    if (decimais == 0)
        casas = 0;
    else if (decimais == 1 || decimais == 2)
        casas = 2;
    CQHCurrencyEx moeda(valor, casas, ARREDONDAMENTO_TRUNCA);
    moeda.Normaliza();
    return moeda.m_valor;
}

std::string CQHGeradorArquivo::GerarMD5Arquivo(const std::string& caminho) {
    char md5[34] = {};
    CQHGeradorMD5 gerador;
    if (!gerador.GerarMD5Arquivo(caminho, md5)) return {};
    return md5;
}

bool CQHGeradorArquivo::GerarAssinaturaEAD(const std::string& caminho, bool companheiro) {
    CQHGeradorMD5 gerador;
    if (!companheiro) return gerador.GerarAssinaturaEAD(caminho);

    const std::string arquivoTxt = TrocaExtensao(caminho, ".TXT");
    // A ".TXT" file would be its own companion (on Windows in any letter case)
    // and be replaced by its EAD line alone.
    if (IguaisSemCaixa(arquivoTxt, caminho) || sistemaarquivos::MesmoArquivo(caminho, arquivoTxt))
        return false;
    return gerador.GerarAssinaturaEADArquivo(caminho, arquivoTxt);
}
