#pragma once
// The tax-authority files from the command line: "COMANDO --empresa E
// --usuario APELIDO --filial N --de dd/mm/aaaa --ate dd/mm/aaaa", plus
// "--perfil A|B --finalidade 0|1" for the commands that take them. The
// password comes from standard input only; the program logs in to the server
// program like a module program and runs the function the file's dialog
// calls. Every command shares this one login and argument path; a command is
// one line of the table in ComandosArquivoFiscal.cpp.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "vbnucleo/sped/ResultadoArquivoFiscal.h"

class CQHBufferDados;

class CArquivoFiscal {
public:
    static constexpr int kGerado = 0;
    static constexpr int kFalha = 1;
    static constexpr int kRecusado = 2;  // wrong arguments

    struct Pedido {
        std::string comando;
        std::string empresa;
        std::string usuario;
        uint32_t filial = 0;
        uint32_t inicio = 0;  // yyyymmdd
        uint32_t fim = 0;
        uint8_t perfil = 0;      // 'A' or 'B'; 0 for a command without it
        uint8_t finalidade = 0;  // 0 or 1
    };

    // One file: its command word, whether it takes --perfil and
    // --finalidade, and the function that makes it on the logged-in
    // connection as the user's own.
    struct Comando {
        const char* nome;
        bool perfilFinalidade;
        ResultadoArquivoFiscal (*gera)(CQHBufferDados* conexao, const std::string& empresa,
                                       uint32_t usuario, const Pedido& pedido);
    };
    static const std::vector<Comando>& Comandos();
    // The command of that word, or null.
    static const Comando* Procura(const std::string& nome);

    // False with the reason when the command is unknown, or an argument is
    // missing, repeated, unknown to the command or malformed, or the company
    // code could not name a folder.
    static bool LeArgumentos(const std::vector<std::string>& argumentos, Pedido* pedido,
                             std::string* erro);

    // Logs in through conexao (a facade in server mode), makes the file and
    // writes the message the screen would show: the file's name to saida, or
    // the refusal or 384 with its cause to erro. The password is wiped.
    // kGerado or kFalha.
    static int Executa(const Pedido& pedido, std::string senha, CQHBufferDados* conexao,
                       std::FILE* saida, std::FILE* erro);
};
