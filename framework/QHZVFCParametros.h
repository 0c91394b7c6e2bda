#pragma once
// CQHZVFCParametros: the command line of a module program. Every switch
// ("-" or "/" then a letter) is kept by its letter (case-sensitive, the last
// one given wins, at most 259 characters with the letter); a parameter
// without switch character is the standard file-name parameter.

#include <map>
#include <string>
#include <vector>

class CQHZVFCParametros {
public:
    // Reads argv[1..argc-1] in order.
    void ParseCommandLine(int argc, const char* const* argv);
    // One parameter: bandeira when it began with "-" or "/" (already stripped).
    virtual void ParseParam(const std::string& parametro, bool bandeira, bool ultimo);
    virtual ~CQHZVFCParametros() = default;

    // The value of a switch letter; empty when not given.
    std::string Valor(char chave) const;
    bool Existe(char chave) const { return m_parametros.count(chave) != 0; }
    // The last parameter without switch character (the standard file name).
    const std::string& GetArquivo() const { return m_arquivo; }

private:
    std::map<char, std::string> m_parametros;
    std::string m_arquivo;
};
