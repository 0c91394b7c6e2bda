#pragma once
// CRegistrosPAFServidor: "vbservidor --registros-paf EMPRESA ECF INICIO FIM"
// makes the PAF registers file of a printer (ECF record number, 0 every
// printer of branch 1) and a period (yyyymmdd) from the company's data
// folder, as a server session would, prints its path and ends. For the
// fixture tests and by hand.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CQHDadosErro;

class CRegistrosPAFServidor {
public:
    struct Pedido {
        std::string empresa;
        uint32_t ecf = 0;
        uint32_t inicio = 0;
        uint32_t fim = 0;
    };
    static constexpr int kGerado = 0;
    static constexpr int kFalhou = 1;
    static constexpr int kRecusado = 2;

    // True when "--registros-paf" leads the arguments; a malformed request,
    // or a period with a date that is no day of the calendar or ending
    // before it starts, leaves its reason in *erro.
    static bool LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                             std::string* erro);
    static int Executa(const Pedido& pedido, std::FILE* saida, std::FILE* erros);

    // The names in the company's electronic-files folder now, and after a
    // file was made, a line on erros when it took the name of one of them:
    // the earlier file of that name was replaced, which is never silent.
    // The message text of a refused period (yyyymmdd, 0 open), empty when
    // the period passes.
    static std::string RecusaPeriodo(uint32_t inicio, uint32_t fim);
    // What a failed file's error record says: its numbered message's text,
    // then its own text (the signer's reason, say).
    static std::string Motivo(const CQHDadosErro& e);

    static std::vector<std::string> ArquivosExistentes(const std::string& empresa);
    static void AvisaSeSubstituiu(const std::vector<std::string>& antes, const std::string& nome,
                                  std::FILE* erros);
};
