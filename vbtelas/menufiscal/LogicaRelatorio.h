#pragma once
// What every data-report dialog shares, without a window: the temporary
// file name of a report's data, the legal name of the report header, the
// start of the report program with the file name, and the keep-filter value
// of a report in the running program's profile. The report program and the
// random source are seams, so tests neither start programs nor depend on
// chance.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CQHBaseParaRotinas;

class LogicaRelatorio {
public:
    // Fills n bytes; false when the source fails.
    using FonteAleatoria = std::function<bool(void* destino, size_t n)>;
    // Starts the program (argv[0] an absolute path); 0 or the errno.
    using InicioPrograma = std::function<int(const std::vector<std::string>& argumentos)>;

    static constexpr long kSemDados = 99;
    static constexpr const char* kTextoSemDados = "Não existem dados para este relatório.";
    static constexpr const char* kTextoExcecao =
        "Alguma exceção não permitiu a execução do relatório.";
    static constexpr const char* kPrograma = "VbListagens";
    static constexpr const char* kSecaoPerfil = "Relatorios";

    // An empty function restores the default (the kernel's random source,
    // posix_spawn of the absolute path).
    static void DefineFonteAleatoria(FonteAleatoria fonte);
    static void DefineInicioPrograma(InicioPrograma inicio);

    // The code, three characters 0-9/A-Z from the random source, a process
    // counter that starts at 1, ".tmp"; no folder. Empty when the random
    // source fails (no name is ever made up without it).
    static std::string NomeArquivoTemporario(const std::string& codigo);

    // The report program's arguments: the ERP folder's VbListagens, "-E"
    // with the file name, "-TI" (flag true) or "-TV".
    static std::vector<std::string> ArgumentosPrograma(const std::string& pastaERP,
                                                       const std::string& nomeArquivo, bool flag);
    // After the facade's report call: 99 and any other non-zero status show
    // their error box; 0 starts the report program from the ERP's folder.
    // A missing or relative folder is the execution error 3 and starts
    // nothing; a failed start shows its execution error. The start code
    // (33 started, else the execution error; 0 when the status stopped it).
    static int ExecutaRelatorio(long status, const std::string& nomeArquivo, bool flag);

    // The header's legal name: the branch's when one is chosen, else the
    // company's. Data failures end the program (408662, 408654).
    static std::string GetRazaoSocial(CQHBaseParaRotinas& dono, uint32_t filial);

    // "MFA " and the title.
    static std::string GetChaveManterFiltro(const std::string& titulo);
    // The profile of the running program, section "Relatorios"; 0 when
    // never stored.
    static int GetManterFiltroAtivado(const std::string& titulo);
    static void SetManterFiltroAtivado(const std::string& titulo, int valor);
    // The profile's name (by default the running executable's name without
    // its extension); its key is "Software\ZV Revevuvo\<name>\Relatorios".
    static void DefinePerfil(const std::string& perfil);
    static std::string GetChavePerfil();
};
