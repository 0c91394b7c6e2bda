/*
 * Keeps a program's settings in one INI file as text and converts numbers on the way in and out.
 * The path must be set first through one of the two initialisers; until then reads give empty text
 * or 0 and writes fail. The numeric overloads go through the text ones, so the empty-path check
 * and the failure message are in one place.
 */
#include "vbnucleo/base/QHConfiguracaoIniFiles.h"

#include "plataforma/ArquivoIni.h"
#include "plataforma/Processo.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/VarMoeda.h"

void CQHConfiguracaoIniFiles::Inicializa(const std::string& nomeArquivo) {
    InicializaNaPasta(ExtraiDiretorio(processo::CaminhoExecutavel()), nomeArquivo);
}

void CQHConfiguracaoIniFiles::InicializaNaPasta(const std::string& pasta,
                                                const std::string& nomeArquivo) {
    arquivo_ = ConcatenaCaminho(nomeArquivo, pasta);
}

int CQHConfiguracaoIniFiles::SetValor(const std::string& secao, const std::string& chave,
                                      const std::string& valor) {
    // An empty path counts as a failed write, so forgetting to initialise shows the same message
    // as a file that cannot be written.
    bool ok = !arquivo_.empty() && ArquivoIni::GravaTexto(arquivo_, secao, chave, valor);
    if (!ok) MostraMensagem(MENSAGEM_FALHA_GRAVACAO, MB_OK | MB_ICONWARNING);
    return ok ? 1 : 0;
}

int CQHConfiguracaoIniFiles::SetValor(const std::string& secao, const std::string& chave,
                                      uint8_t valor) {
    // to_string takes the byte as an int, so 200 is stored as the digits "200", not as one
    // character.
    return SetValor(secao, chave, std::to_string(valor));
}

int CQHConfiguracaoIniFiles::SetValor(const std::string& secao, const std::string& chave,
                                      uint16_t valor) {
    return SetValor(secao, chave, std::to_string(valor));
}

void CQHConfiguracaoIniFiles::GetValor(const std::string& secao, const std::string& chave,
                                       std::string& valor) const {
    valor = arquivo_.empty() ? std::string() : ArquivoIni::LeTexto(arquivo_, secao, chave, "");
}

void CQHConfiguracaoIniFiles::GetValor(const std::string& secao, const std::string& chave,
                                       uint8_t& valor) const {
    std::string texto;
    GetValor(secao, chave, texto);
    // The conversion's return code is dropped, so the zero set here is what remains when the
    // number does not fit, as with "300" for a byte.
    valor = 0;
    VarUI1FromCy(ConverteTextoParaValor(texto), &valor);
}

void CQHConfiguracaoIniFiles::GetValor(const std::string& secao, const std::string& chave,
                                       uint16_t& valor) const {
    std::string texto;
    GetValor(secao, chave, texto);
    valor = 0;
    // "2,5" gives 2 and "12,6" gives 13; "70000" is past 65535 and leaves 0.
    VarUI2FromCy(ConverteTextoParaValor(texto), &valor);
}
