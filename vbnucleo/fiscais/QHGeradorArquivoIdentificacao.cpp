/*
 * Builds a fixed-width text file from four record layouts, signs it and stores the MD5 of the
 * result as a setting. The constructor fills the layouts, which set the order and width of the
 * fields, and MontaLinha walks one of them while a lambda supplies the content for each id.
 * Control runs from Prepara, which gathers the header lines and the file list, through
 * CalculaDigests to Conclui, which adds the remaining lines and writes. Names, paths and digests
 * are parallel lists, so their order must not change between the steps.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoIdentificacao.h"

#include <algorithm>
#include <vector>

#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHConfiguracao.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/TextoFiscal.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"

namespace {

constexpr int32_t kConfiguracaoIdentificacaoPAF = 0;

// Upper case as Windows-1252 has it, accented letters included, so that
// RemoveAcentos afterwards leaves capitals.
std::string Maiusculas(std::string texto) {
    for (char& c : texto) {
        // Where char is signed, an accented letter such as 0xE7 would be negative and miss the
        // ranges below.
        const auto b = static_cast<unsigned char>(c);
        // Accented letters sit 0x20 above their capitals, as 0xE7 does above 0xC7. 0xF7 is the
        // division sign and is skipped, or it would turn into the multiplication sign.
        if (b >= 'a' && b <= 'z')
            c = static_cast<char>(b - 0x20);
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
            c = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)
            c = static_cast<char>(b - 0x10);
        else if (b == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return texto;
}

// Returns exactly largura characters, cut or padded with blanks on the right: \"N1\" in 2 stays
// \"N1\", and an empty text gives a blank field.
std::string Texto(const std::string& texto, int largura) {
    std::string r = CTextoFiscal::Campo(texto).substr(0, static_cast<size_t>(largura));
    r.resize(static_cast<size_t>(largura), ' ');
    return r;
}

// The content of each field id, walked in layout order.
template <class Conteudo>
std::string MontaLinha(const CQHGeradorArquivo::Leiaute& leiaute, Conteudo conteudo) {
    std::string linha;
    for (int i = 0; i < leiaute.GetQuantidade(); ++i) {
        const REG_QH_CAMPO_LEIAUTE campo = leiaute.Get(i);
        // Appended as returned, without a check of its length, so content of another width would
        // shift the fields after it.
        linha += conteudo(campo.NumeroCampo, campo.Tamanho);
    }
    return linha;
}

// MontaLinha uses only the id and the width; the other two members stay zero.
void Adiciona(CQHGeradorArquivo::Leiaute& leiaute, uint16_t id, uint16_t largura) {
    leiaute.Adiciona(REG_QH_CAMPO_LEIAUTE{id, largura, 0, 0});
}

}  // namespace

CQHGeradorArquivoIdentificacao::CQHGeradorArquivoIdentificacao() {
    AdicionaCamposN1(m_leiauteN1);
    AdicionaCamposN2(m_leiauteN2);
    AdicionaCamposN3(m_leiauteN3);
    AdicionaCamposN9(m_leiauteN9);
}

// Emptying the layout first keeps a second call from doubling the fields. Each id needs its case
// in CarregarCamposN1, since an unmatched one is written as blanks without an error. The line has
// 2 + 14 + 14 + 14 + 50 = 94 characters.
void CQHGeradorArquivoIdentificacao::AdicionaCamposN1(Leiaute& l) {
    l.RemoveTodos();
    Adiciona(l, 1001, 2);
    Adiciona(l, 1002, 14);
    Adiciona(l, 1003, 14);
    Adiciona(l, 1004, 14);
    Adiciona(l, 1005, 50);
}

void CQHGeradorArquivoIdentificacao::AdicionaCamposN2(Leiaute& l) {
    l.RemoveTodos();
    Adiciona(l, 2001, 2);
    Adiciona(l, 2002, 10);
    Adiciona(l, 2003, 50);
    Adiciona(l, 2004, 10);
}

// The last width, 32, is the length of an MD5 in hexadecimal; a narrower field would cut the
// digest.
void CQHGeradorArquivoIdentificacao::AdicionaCamposN3(Leiaute& l) {
    l.RemoveTodos();
    Adiciona(l, 3001, 2);
    Adiciona(l, 3002, 50);
    Adiciona(l, 3003, 32);
}

void CQHGeradorArquivoIdentificacao::AdicionaCamposN9(Leiaute& l) {
    l.RemoveTodos();
    Adiciona(l, 4001, 2);
    Adiciona(l, 4002, 14);
    Adiciona(l, 4003, 14);
    Adiciona(l, 4004, 6);
}

std::string CQHGeradorArquivoIdentificacao::NormalizaN1(const std::string& linha) {
    return RemoveAcentos(Maiusculas(linha).c_str());
}

std::string CQHGeradorArquivoIdentificacao::GetNomeArquivo() {
    return ConcatenaCaminho(GetNomeArquivoIdentificacao(), GetPastaInstalacao());
}

bool CQHGeradorArquivoIdentificacao::CarregarCamposN1(std::string& arquivo) {
    const std::string linha = MontaLinha(m_leiauteN1, [](uint16_t id, int largura) {
        switch (id) {
            case 1001:
                return Texto("N1", largura);
            case 1002:
                // The punctuation goes before the cut to 14: \"12.345.678/0001-95\" becomes
                // \"12345678000195\", whereas cutting first would lose the final digits.
                return Texto(SomenteDigitos(GetCNPJDesenvolvedor()), largura);
            case 1003:
                return Texto(GetIEDesenvolvedor(), largura);
            case 1004:
                return Texto(GetIMDesenvolvedor(), largura);
            case 1005:
                return Texto(GetRazaoSocialDesenvolvedor(), largura);
        }
        return Texto("", largura);
    });
    arquivo += NormalizaN1(linha) + NewLine();
    return true;
}

// Unlike N1 and N3, this line keeps the case and accents of its settings.
bool CQHGeradorArquivoIdentificacao::CarregarCamposN2(std::string& arquivo) {
    arquivo += MontaLinha(m_leiauteN2,
                          [](uint16_t id, int largura) {
                              switch (id) {
                                  case 2001:
                                      return Texto("N2", largura);
                                  case 2002:
                                      return Texto(GetNumeroLaudo(), largura);
                                  case 2003:
                                      return Texto(GetNomePAF(), largura);
                                  case 2004:
                                      return Texto(GetVersaoPAF(), largura);
                              }
                              return Texto("", largura);
                          }) +
               NewLine();
    return true;
}

bool CQHGeradorArquivoIdentificacao::CarregarCamposN3(std::string& arquivo,
                                                      const std::string& nome,
                                                      const std::string& md5) {
    const std::string linha = MontaLinha(m_leiauteN3, [&nome, &md5](uint16_t id, int largura) {
        switch (id) {
            case 3001:
                return Texto("N3", largura);
            case 3002:
                return Texto(nome, largura);
            case 3003:
                // A missing file gives blanks.
                return Texto(md5, largura);
        }
        return Texto("", largura);
    });
    // The capitals also reach the digest, which CalculaDigests gives in lower case, and the file
    // name. CR and LF lie outside the converted ranges, so including the line end does no harm.
    arquivo += RemoveAcentos(Maiusculas(linha + NewLine()).c_str());
    return true;
}

bool CQHGeradorArquivoIdentificacao::CarregarCamposN9(std::string& arquivo, int quantidade) {
    arquivo += MontaLinha(m_leiauteN9,
                          [quantidade](uint16_t id, int largura) {
                              switch (id) {
                                  case 4001:
                                      return Texto("N9", largura);
                                  case 4002:
                                      return Texto(SomenteDigitos(GetCNPJDesenvolvedor()), largura);
                                  case 4003:
                                      return Texto(GetIEDesenvolvedor(), largura);
                                  case 4004:
                                      return FormataNumero64(largura, quantidade, true);
                              }
                              return Texto("", largura);
                          }) +
               NewLine();
    return true;
}

bool CQHGeradorArquivoIdentificacao::GerarArquivo() {
    const Preparo preparo = Prepara();
    return Conclui(preparo, CalculaDigests(preparo.caminhos));
}

CQHGeradorArquivoIdentificacao::Preparo CQHGeradorArquivoIdentificacao::Prepara() {
    Preparo preparo;
    preparo.nomeArquivo = GetNomeArquivo();
    CarregarCamposN1(preparo.cabecalho);
    CarregarCamposN2(preparo.cabecalho);
    GetListaArquivosPAF(preparo.nomes);
    // Byte order: capitals before lower case.
    std::sort(preparo.nomes.begin(), preparo.nomes.end());
    const std::string instalacao = GetPastaInstalacao();
    // Built after the sort, so that caminhos[i] is the path of nomes[i] and digest i later lands
    // on the right N3 line.
    for (const std::string& nome : preparo.nomes)
        preparo.caminhos.push_back(ConcatenaCaminho(nome, instalacao));
    return preparo;
}

std::vector<std::string> CQHGeradorArquivoIdentificacao::CalculaDigests(
    const std::vector<std::string>& caminhos) {
    std::vector<std::string> digests;
    digests.reserve(caminhos.size());
    // An unreadable file keeps its place as an empty entry. Skipping it would shift the digests
    // after it and fail the size check in Conclui.
    for (const std::string& caminho : caminhos) digests.push_back(GerarMD5Arquivo(caminho));
    return digests;
}

bool CQHGeradorArquivoIdentificacao::Conclui(const Preparo& preparo,
                                             const std::vector<std::string>& digests) {
    // The loop below indexes both lists together, so unequal sizes must stop here. An empty header
    // means a Preparo that Prepara did not fill. An empty file list passes and gives a total of 0.
    if (preparo.nomes.size() != digests.size() || preparo.cabecalho.empty()) return false;
    std::string conteudo = preparo.cabecalho;
    for (size_t i = 0; i < preparo.nomes.size(); ++i) {
        if (!CarregarCamposN3(conteudo, preparo.nomes[i], digests[i])) return false;
    }
    if (!CarregarCamposN9(conteudo, static_cast<int>(preparo.nomes.size()))) return false;

    // All lines are assembled in memory before this call, so a refusal above leaves the disk
    // untouched.
    if (!GravaArquivoAssinado(preparo.nomeArquivo, conteudo)) return false;
    // Taken from the file on disk, not from conteudo, because the signature is part of what is
    // identified. A failure from here on returns false with the new file already in place.
    const std::string md5 = GerarMD5Arquivo(preparo.nomeArquivo);
    if (md5.empty()) return false;
    return GravaConfiguracao(kConfiguracaoIdentificacaoPAF, md5);
}
