#include "vbnucleo/canal/ConfiguracaoCanal.h"

#include "plataforma/Registro.h"

ConfiguracaoCanal ConfiguracaoCanal::Le() {
    ConfiguracaoCanal c;
    c.arquivoCertificado = Registro::Pasta() + "/ServidorCertificado.pem";
    c.arquivoChave = Registro::Pasta() + "/ServidorChave.pem";
    auto texto = [](const char* nome, std::string& destino) {
        if (auto v = Registro::LeTexto(Colmeia::Maquina, kChave, nome); v && !v->empty())
            destino = *v;
    };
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
    numero("TamanhoMaximo", c.tamanhoMaximo);
    numero("SessaoMinutos", c.sessaoMinutos);
    numero("TentativasLogin", c.tentativasLogin);
    numero("EsperaLogin", c.esperaLoginSegundos);
    numero("ChecagensSimultaneas", c.checagensSimultaneas);
    return c;
}
