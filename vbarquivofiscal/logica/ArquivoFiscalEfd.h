#pragma once
// The EFD file from the command line, until the fiscal menu's screen exists:
// "efd --empresa E --usuario APELIDO --filial N --de dd/mm/aaaa --ate
// dd/mm/aaaa --perfil A|B --finalidade 0|1". The password comes from
// standard input only; the program logs in to the server program like a
// module program and runs the same request the screen will.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CQHAcesso;
class CQHBufferDados;

class CArquivoFiscalEfd {
public:
    static constexpr int kGerado = 0;
    static constexpr int kFalha = 1;
    static constexpr int kRecusado = 2;  // wrong arguments

    struct Pedido {
        std::string empresa;
        std::string usuario;
        uint32_t filial = 0;
        uint32_t inicio = 0;  // yyyymmdd
        uint32_t fim = 0;
        uint8_t perfil = 0;
        uint8_t finalidade = 0;
    };

    // False with the reason when an argument is missing, repeated, unknown
    // or malformed, or the company code could not name a folder.
    static bool LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                             std::string* erro);

    // Logs in through conexao (a facade in server mode), makes the file and
    // writes the message the screen would show: 191 with the file's name to
    // saida, or the refusal or 384 with its cause to erro. The password is
    // wiped. kGerado or kFalha.
    static int Executa(const Pedido& pedido, std::string senha, CQHBufferDados* conexao,
                       std::FILE* saida, std::FILE* erro);
};
