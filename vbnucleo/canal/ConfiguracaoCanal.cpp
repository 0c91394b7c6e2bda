/*
 * Reads the channel's settings from the machine hive over a structure that already holds its
 * defaults, so a missing value leaves its default standing.
 */
#include "vbnucleo/canal/ConfiguracaoCanal.h"

#include "plataforma/Registro.h"

ConfiguracaoCanal ConfiguracaoCanal::Le() {
    ConfiguracaoCanal c;
    // The two paths depend on the settings folder and have no default in the structure, so they
    // are set before the stored values may replace them.
    c.arquivoCertificado = Registro::Pasta() + "/ServidorCertificado.pem";
    c.arquivoChave = Registro::Pasta() + "/ServidorChave.pem";
    // An empty text counts as missing.
    auto texto = [](const char* nome, std::string& destino) {
        if (auto v = Registro::LeTexto(Colmeia::Maquina, kChave, nome); v && !v->empty())
            destino = *v;
    };
    // A stored 0 is taken as it is, since it has a meaning of its own for the port and the
    // connection limits.
    auto numero = [](const char* nome, uint32_t& destino) {
        if (auto v = Registro::LeNumero(Colmeia::Maquina, kChave, nome)) destino = *v;
    };
    texto("Endereco", c.endereco);
    numero("Porta", c.porta);
    texto("Certificado", c.arquivoCertificado);
    texto("Chave", c.arquivoChave);
    texto("NomeCertificado", c.nomeCertificado);
    numero("PrazoMs", c.prazoMs);
    numero("PrazoServidorMs", c.prazoServidorMs);
    numero("PrazoTravaMs", c.prazoTravaMs);
    numero("TamanhoMaximo", c.tamanhoMaximo);
    numero("SessaoMinutos", c.sessaoMinutos);
    numero("TentativasLogin", c.tentativasLogin);
    numero("TentativasLoginTotal", c.tentativasLoginTotal);
    numero("AtrasoLoginMs", c.atrasoLoginMs);
    // Kept in seconds, unlike the neighbouring values in milliseconds.
    numero("EsperaLogin", c.esperaLoginSegundos);
    numero("ChecagensSimultaneas", c.checagensSimultaneas);
    numero("PrazoConexaoMs", c.prazoConexaoMs);
    numero("OciosidadeMs", c.ociosidadeMs);
    numero("IdadeConexaoMs", c.idadeConexaoMs);
    numero("CarenciaConexaoMs", c.carenciaConexaoMs);
    numero("KeepAliveMs", c.keepAliveMs);
    numero("KeepAliveEsperaMs", c.keepAliveEsperaMs);
    return c;
}
