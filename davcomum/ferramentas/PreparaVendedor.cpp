// vb_prepara_vendedor PASTA: the salesperson's settings folder of the demo
// site (scripts/executar.sh prevenda). The machine settings are the till's
// (VB_REGISTRY) without the fiscal printer's maker; the server's
// certificate, the PAF key and complement and the channel credential stay
// where they are and are named by path; the user settings are the folder's
// own. The non-fiscal printer stand-in is put in use (port "VENDEDOR")
// unless a non-fiscal printer is configured already.
// Exit 0 done, 1 failed, 2 usage.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "davcomum/ferramentas/ConfiguracaoVendedor.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"
#include "vbtelas/impressora/QHAcessoImpNF.h"

namespace {

int Falha(const std::string& texto) {
    std::fprintf(stderr, "vb_prepara_vendedor: %s\n", texto.c_str());
    return 1;
}

// The till's file, named by path in the copy when the copy does not name one.
bool NomeiaArquivo(const std::string& origem, const char* chave, const char* valor,
                   const char* padrao) {
    if (Registro::LeTexto(Colmeia::Maquina, chave, valor)) return true;
    const std::string caminho = origem + "/" + padrao;
    if (!sistemaarquivos::ArquivoComum(caminho)) return true;
    return Registro::GravaTexto(Colmeia::Maquina, chave, valor, caminho);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "uso: vb_prepara_vendedor PASTA (absolute)\n");
        return 2;
    }
    const std::string destino = argv[1];
    const std::string origem = Registro::Pasta();
    if (destino == origem) return Falha("the folder is the till's own");
    CQHAcessoImpNF impressora;
    if (!impressora.GetUsaImpressora()) {
        const char* modelo = CQHAcessoImpNF::GetStringModelo(CQHAcessoImpNF::eModeloMP4200TH);
        if (!impressora.SetConfiguracao(modelo, "VENDEDOR", false, true))
            return Falha("the printer driver did not keep the non-fiscal printer's settings");
    }
    std::string maquina;
    if (!sistemaarquivos::LeArquivoInteiro(origem + "/maquina.ini", &maquina))
        return Falha("cannot read " + origem + "/maquina.ini");
    if (!sistemaarquivos::CriaPastas(destino, 0700)) return Falha("cannot create " + destino);
    if (!gravacao::Grava(destino + "/maquina.ini", MaquinaSemFabricante(maquina), 0600))
        return Falha("cannot write " + destino + "/maquina.ini");
    setenv("VB_REGISTRY", destino.c_str(), 1);
    const char* canal = ConfiguracaoCanal::kChave;
    if (!NomeiaArquivo(origem, canal, "Certificado", "ServidorCertificado.pem") ||
        !NomeiaArquivo(origem, canal, "ArquivoCredencial", "CredencialCaixa") ||
        !NomeiaArquivo(origem, kChaveRegistroAssinatura, kValorArquivoChaveEAD,
                       kArquivoChaveEADPadrao) ||
        !NomeiaArquivo(origem, kChaveRegistroAssinatura, kValorArquivoComplementoMD5,
                       kArquivoComplementoMD5Padrao))
        return Falha("cannot write the settings of " + destino);
    return 0;
}
